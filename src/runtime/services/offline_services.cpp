/*
 * Keeps a calendar and a file store in memory: the clock is a stored count of epoch seconds, split
 * into date and time on request, and files are entries of a map.
 */
#include "runtime/services/offline_services.h"

#include <chrono>

namespace grimbolt {
namespace {

namespace chrono = std::chrono;

// The moment is taken as UTC, with 86400 seconds to a day: 2 January 1970, 01:00:00 gives 90000.
long long epoch_seconds_of(const DateTime& moment) {
  const chrono::sys_days day = chrono::year(moment.year) / moment.month / moment.day;
  const chrono::sys_seconds time = day + chrono::hours(moment.hour) +
                                   chrono::minutes(moment.minute) + chrono::seconds(moment.second);
  return time.time_since_epoch().count();
}

}  // namespace

DateTime OfflineCalendar::now() const {
  const chrono::sys_seconds time{chrono::seconds(epoch_seconds_)};
  // Rounds down even before 1970, where a cast would round towards zero: -1 second becomes 31
  // December 1969, 23:59:59.
  const auto midnight = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss clock(time - midnight);
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = static_cast<int>(clock.hours().count()),
          .minute = static_cast<int>(clock.minutes().count()),
          .second = static_cast<int>(clock.seconds().count())};
}

long long OfflineCalendar::seconds_since(const DateTime& moment) const {
  return epoch_seconds_ - epoch_seconds_of(moment);
}

void OfflineCalendar::set(const DateTime& moment) { epoch_seconds_ = epoch_seconds_of(moment); }

std::optional<std::string> MemoryStorage::read(std::string_view name) const {
  const auto file = files.find(name);
  // A file larger than most_bytes reads as if it were absent, though write stores it whole.
  if (file == files.end() || file->second.size() > most_bytes) return std::nullopt;
  return file->second;
}

void MemoryStorage::write(std::string_view name, std::string_view contents) {
  files[std::string(name)] = contents;
}

void MemoryStorage::back_up(std::string_view name, std::string_view backup_name) {
  // Without an original, an earlier backup stays as it was.
  if (const auto file = files.find(name); file != files.end()) {
    files[std::string(backup_name)] = file->second;
  }
}

}  // namespace grimbolt
