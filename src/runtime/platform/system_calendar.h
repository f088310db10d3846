#pragma once

#include "runtime/services/calendar.h"

namespace grimbolt {

/// The computer's own clock, in its time zone.
class SystemCalendar final : public Calendar {
 public:
  DateTime now() const override;
  long long seconds_since(const DateTime& moment) const override;
};

}  // namespace grimbolt
