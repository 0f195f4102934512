/*
 * Converts between Unix time, zoneless local time and text. Only ToLocalTime and FromLocalTime
 * consult the system's time zone; the others split a DateTime as if it were UTC, so that the zone
 * is not applied twice.
 */
#include "platform/engine/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

std::tm Fields(DateTime time) {
  const std::time_t seconds = time;
  std::tm fields{};
  gmtime_r(&seconds, &fields);
  return fields;
}

}  // namespace

int64_t Clock::Now() const { return std::time(nullptr); }

DateTime ToLocalTime(int64_t unixTime) {
  const std::time_t seconds = unixTime;
  std::tm fields{};
  localtime_r(&seconds, &fields);
  return unixTime + fields.tm_gmtoff;
}

int64_t FromLocalTime(DateTime local) {
  std::tm fields = Fields(local);
  // Lets mktime work out whether summer time applies. The 0 left by gmtime_r would claim standard
  // time and put summer dates an hour off.
  fields.tm_isdst = -1;
  return std::mktime(&fields);
}

// The remainder of a negative time is negative, hence the second step: -1 becomes 86399 and the
// day starts at -86400.
DateTime StartOfDay(DateTime time) { return time - (time % kDay + kDay) % kDay; }

int Weekday(DateTime time) { return Fields(time).tm_wday; }

std::string ToDateText(DateTime time) {
  const std::tm t = Fields(time);
  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                t.tm_hour, t.tm_min, t.tm_sec);
  return text;
}

std::optional<DateTime> ParseDateText(std::string_view text) {
  unsigned first, second, third, hour, minute, seconds;
  char separator, again;
  // The skipped space or T is not counted, so a full match is eight values.
  if (std::sscanf(std::string(text).c_str(), "%4u%c%2u%c%4u%*[ T]%2u:%2u:%2u", &first, &separator, &second, &again,
                  &third, &hour, &minute, &seconds) != 8 ||
      separator != again) {
    return {};
  }
  unsigned year = first, month = second, day = third;
  if (separator == '/') {
    year = third, month = first, day = second;
  } else if (separator == '.') {
    year = third, day = first;
  } else if (separator != '-') {
    return {};
  }
  // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
  if (text.ends_with("AM") || text.ends_with("PM")) hour = hour % 12 + (text.ends_with("PM") ? 12 : 0);

  // These limits come before the chrono types, which cannot hold large numbers; ok() then refuses
  // dates such as 30 February.
  if (year > 9999 || month > 12 || day > 31 || hour > 23 || minute > 59 || seconds > 59) return {};
  const auto date = std::chrono::year(static_cast<int>(year)) / std::chrono::month(month) / std::chrono::day(day);
  if (!date.ok()) return {};
  return DateTime{std::chrono::sys_days(date).time_since_epoch().count()} * kDay + hour * kHour + minute * kMinute +
         seconds;
}
