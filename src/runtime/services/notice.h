#pragma once

#include <string>
#include <variant>
#include <vector>

namespace grimbolt {

/// The banner that was added has been fetched, or could not be.
struct BannerLoad {
  bool loaded = false;
};

/// A video advert was watched to its end.
struct VideoWatched {};

/// The text-input dialog was confirmed.
struct TextEntered {
  std::string text;  ///< UTF-8.
};

/// Tells one web request from another. No request is numbered 0.
using RequestId = int;

/// A web request has ended, one way or the other.
struct WebReply {
  RequestId request = 0;
  bool completed = false;
  std::string text;
};

/// An answer of one of the device's services. It comes some time after the question, and is handed
/// to every entity at the start of a step.
struct Notice {
  /// Null if the notice is about something else.
  template <class Answer>
  const Answer* as() const {
    return std::get_if<Answer>(&answer);
  }

  std::variant<BannerLoad, VideoWatched, TextEntered, WebReply> answer;
};

/// Where the services leave their notices until the next step.
class NoticeQueue {
 public:
  void post(const Notice& notice);
  std::vector<Notice> take_all();

 private:
  std::vector<Notice> waiting_;
};

}  // namespace grimbolt
