#pragma once

#include <openssl/types.h>

#include <future>
#include <memory>
#include <string>

namespace grimbolt {

/// The certificates that vouch for servers, read from their bundle once, on a thread of their own:
/// a bundle of a hundred and more takes tens of milliseconds to read, which no step can spare.
class Certificates {
 public:
  /// Starts reading. A bundle that cannot be read vouches for no server.
  explicit Certificates(std::string bundle);
  Certificates(const Certificates&) = delete;
  Certificates& operator=(const Certificates&) = delete;
  ~Certificates();

  /// Null until the bundle has been read. It never waits.
  X509_STORE* ready();

 private:
  struct Free {
    void operator()(X509_STORE* store) const;
  };
  using Store = std::unique_ptr<X509_STORE, Free>;

  static Store read(const std::string& bundle);

  std::future<Store> reading_;
  Store store_;
};

}  // namespace grimbolt
