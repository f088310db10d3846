#pragma once

#include <chrono>
#include <cstddef>
#include <list>
#include <memory>
#include <string>

#include "runtime/services/http.h"

namespace grimbolt {

struct HttpOptions {
  std::chrono::milliseconds time{10'000};  ///< From the post to the whole reply.
  std::size_t reply_bytes = 65'536;
  /// The certificates that vouch for servers, in one PEM file. Empty for the system's own.
  std::string certificates;
};

/// The web client, on libcurl's multi interface. It speaks only https. A request counts as
/// completed only if the server, its certificate verified, answered with a success within the
/// limits.
class CurlHttp final : public Http {
 public:
  explicit CurlHttp(NoticeQueue& notices, HttpOptions options = {});
  ~CurlHttp() override;

  RequestId post(std::string_view url, const Form& form) override;
  void poll() override;

 private:
  class Session;
  class Transfer;

  void end_overdue();

  NoticeQueue& notices_;
  HttpOptions options_;
  RequestId last_id_ = 0;
  std::unique_ptr<Session> session_;  ///< Opened by the first request, to keep the start quick.
  std::list<Transfer> transfers_;     ///< After the session, so that they end before it.
};

}  // namespace grimbolt
