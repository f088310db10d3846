/*
 * Loads a bundle into an OpenSSL store on a second thread, and hands the store over at the first
 * `ready()` that finds it done.
 */
#include "runtime/platform/certificates.h"

#include <openssl/x509_vfy.h>

#include <chrono>

namespace grimbolt {

void Certificates::Free::operator()(X509_STORE* store) const { X509_STORE_free(store); }

Certificates::Certificates(std::string bundle)
    : reading_(std::async(std::launch::async, &Certificates::read, std::move(bundle))) {}

// Waits for the reading, which a bundle on the disk ends soon.
Certificates::~Certificates() = default;

X509_STORE* Certificates::ready() {
  // `get()` leaves the future invalid, so the store is taken once, and later calls find it in
  // `store_`.
  const bool arrived =
      reading_.valid() && reading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  if (arrived) store_ = reading_.get();
  return store_.get();
}

Certificates::Store Certificates::read(const std::string& bundle) {
  Store store(X509_STORE_new());
  X509_STORE_load_file(store.get(), bundle.c_str());
  return store;
}

}  // namespace grimbolt
