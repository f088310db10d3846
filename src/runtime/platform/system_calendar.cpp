/*
 * Translates between the system's clock and `DateTime` in local time, undoing the offsets of
 * `std::tm`, which counts months from 0 and years from 1900: a `tm_year` of 124 is 2024.
 */
#include "runtime/platform/system_calendar.h"

#include <ctime>

namespace grimbolt {
namespace {

constexpr int first_year = 1900;  // From which `std::tm` counts.
// Any negative value makes `mktime` work out for itself whether summer time held at that moment.
constexpr int summer_time_unknown = -1;

}  // namespace

DateTime SystemCalendar::now() const {
  const std::time_t time = std::time(nullptr);
  std::tm local{};
  localtime_r(&time, &local);
  return {.year = local.tm_year + first_year,
          .month = local.tm_mon + 1,
          .day = local.tm_mday,
          .hour = local.tm_hour,
          .minute = local.tm_min,
          .second = local.tm_sec};
}

long long SystemCalendar::seconds_since(const DateTime& moment) const {
  std::tm local{.tm_sec = moment.second,
                .tm_min = moment.minute,
                .tm_hour = moment.hour,
                .tm_mday = moment.day,
                .tm_mon = moment.month - 1,
                .tm_year = moment.year - first_year,
                .tm_isdst = summer_time_unknown};
  // Negative for a moment that is still to come.
  return std::time(nullptr) - std::mktime(&local);
}

}  // namespace grimbolt
