#pragma once

namespace grimbolt {

/// A moment as the device's calendar and clock show it.
struct DateTime {
  int year = 0;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const DateTime&) const = default;
};

class Calendar {
 public:
  virtual ~Calendar() = default;

  virtual DateTime now() const = 0;
  /// Negative if the moment is still to come.
  virtual long long seconds_since(const DateTime& moment) const = 0;
};

}  // namespace grimbolt
