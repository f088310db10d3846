#include "runtime/platform/curl_http.h"

#include <curl/curl.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <utility>

#include "runtime/platform/certificates.h"

namespace grimbolt {
namespace {

using Clock = std::chrono::steady_clock;

std::string url_encoded(const std::string& text) {
  const std::unique_ptr<char, decltype(&curl_free)> encoded(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return encoded ? encoded.get() : "";
}

std::string body_of(const Form& form) {
  std::string body;
  for (const FormField& field : form) {
    if (!body.empty()) body += '&';
    body += url_encoded(field.name) + '=' + url_encoded(field.value);
  }
  return body;
}

/// The bundle that libcurl would read for each request, left to itself.
std::string system_bundle() {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(),
                                                                   curl_easy_cleanup);
  const char* path = nullptr;
  curl_easy_getinfo(handle.get(), CURLINFO_CAINFO, &path);
  return path != nullptr ? path : "";
}

/// Hands a new connection the certificates that were read once for all.
CURLcode trust(CURL* /*handle*/, void* connection, void* certificates) {
  SSL_CTX_set1_cert_store(static_cast<SSL_CTX*>(connection),
                          static_cast<X509_STORE*>(certificates));
  return CURLE_OK;
}

}  // namespace

/// The library, the handle that drives all transfers, and the certificates that they trust.
class CurlHttp::Session {
 public:
  explicit Session(const std::string& bundle)
      : certificates_(bundle.empty() ? system_bundle() : bundle) {}
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session() { curl_multi_cleanup(handle_); }

  CURLM* handle() const { return handle_; }
  /// Null while they are being read.
  X509_STORE* certificates() { return certificates_.ready(); }

 private:
  struct Library {
    Library() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { curl_global_cleanup(); }
  };

  Library library_;
  Certificates certificates_;
  CURLM* handle_ = curl_multi_init();
};

/// One request under way, and what has come of its reply.
class CurlHttp::Transfer {
 public:
  Transfer(CURLM* session, RequestId id, const std::string& url, const Form& form,
           const HttpOptions& options)
      : session_(session),
        id_(id),
        max_bytes_(options.reply_bytes),
        deadline_(Clock::now() + options.time) {
    // libcurl would read the bundle for every request, on the game's thread.
    curl_easy_setopt(handle_, CURLOPT_CAINFO, nullptr);
    curl_easy_setopt(handle_, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(handle_, CURLOPT_SSL_CTX_FUNCTION, &trust);
    curl_easy_setopt(handle_, CURLOPT_URL, url.c_str());
    // The request carries the check number, which nobody else may read.
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle_, CURLOPT_COPYPOSTFIELDS, body_of(form).c_str());
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up on a slow name look-up would wait for it.
    curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    if (started_) curl_multi_remove_handle(session_, handle_);
    curl_easy_cleanup(handle_);
  }

  CURL* handle() const { return handle_; }

  /// The time limit runs from the post: what it waited for the certificates is spent.
  bool overdue() const { return Clock::now() >= deadline_; }

  void start(X509_STORE* certificates) {
    if (std::exchange(started_, true)) return;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
    // Never 0, which libcurl takes for no limit at all.
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, std::max<long>(left.count(), 1));
    curl_easy_setopt(handle_, CURLOPT_SSL_CTX_DATA, certificates);
    curl_multi_add_handle(session_, handle_);
  }

  WebReply reply(CURLcode result) const {
    constexpr long first_success = 200;
    constexpr long last_success = 299;
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    if (result != CURLE_OK || status < first_success || status > last_success) {
      return {.request = id_};
    }
    return {.request = id_, .completed = true, .text = received_};
  }

 private:
  static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (transfer.received_.size() + count > transfer.max_bytes_) return CURL_WRITEFUNC_ERROR;
    transfer.received_.append(bytes, count);
    return count;
  }

  CURLM* session_;
  CURL* handle_ = curl_easy_init();
  RequestId id_;
  std::size_t max_bytes_;
  std::string received_;
  Clock::time_point deadline_;
  bool started_ = false;
};

CurlHttp::CurlHttp(NoticeQueue& notices, HttpOptions options)
    : notices_(notices), options_(std::move(options)) {}

CurlHttp::~CurlHttp() = default;

RequestId CurlHttp::post(std::string_view url, const Form& form) {
  if (!session_) session_ = std::make_unique<Session>(options_.certificates);
  transfers_.emplace_back(session_->handle(), ++last_id_, std::string(url), form, options_);
  return last_id_;
}

void CurlHttp::poll() {
  if (transfers_.empty()) return;
  // Until the certificates are read, the requests wait for them rather than a step.
  X509_STORE* const certificates = session_->certificates();
  if (certificates == nullptr) return end_overdue();
  for (Transfer& transfer : transfers_) transfer.start(certificates);
  int remaining = 0;
  curl_multi_perform(session_->handle(), &remaining);
  while (const CURLMsg* ended = curl_multi_info_read(session_->handle(), &remaining)) {
    const auto transfer = std::ranges::find(transfers_, ended->easy_handle, &Transfer::handle);
    notices_.post({transfer->reply(ended->data.result)});
    transfers_.erase(transfer);
  }
}

/// A bundle that takes for ever to read must not hold the requests for ever.
void CurlHttp::end_overdue() {
  std::erase_if(transfers_, [this](const Transfer& transfer) {
    if (!transfer.overdue()) return false;
    notices_.post({transfer.reply(CURLE_OPERATION_TIMEDOUT)});
    return true;
  });
}

}  // namespace grimbolt
