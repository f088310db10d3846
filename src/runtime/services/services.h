#pragma once

#include <vector>

#include "runtime/services/achievement_service.h"
#include "runtime/services/adverts.h"
#include "runtime/services/calendar.h"
#include "runtime/services/http.h"
#include "runtime/services/notice.h"
#include "runtime/services/storage.h"
#include "runtime/services/text_input.h"

namespace grimbolt {

/// Everything that the game asks of the device besides pictures, sound and touch. Whoever starts
/// the game owns the services; this only refers to them.
struct Services {
  /// The answers that have arrived since the last call, oldest first.
  std::vector<Notice> collect_notices() const {
    http.poll();
    return notices.take_all();
  }

  Adverts& adverts;
  AchievementService& achievements;
  Http& http;
  TextInput& text_input;
  Calendar& calendar;
  Storage& storage;
  NoticeQueue& notices;
};

}  // namespace grimbolt
