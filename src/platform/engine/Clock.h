#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The wall clock, in whole seconds since 1970 UTC.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t Now() const;
};

// A date and time of day without a zone, counted in seconds from 1970-01-01 00:00. For UTC that is the Unix time.
using DateTime = int64_t;

inline constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

DateTime ToLocalTime(int64_t unixTime);
int64_t FromLocalTime(DateTime local);
DateTime StartOfDay(DateTime time);
int Weekday(DateTime time);  // 0 is Sunday.

// "2027-03-02 12:00:00", whatever the locale.
std::string ToDateText(DateTime time);
// Reads that form, month/day/year (with AM or PM) and day.month.year.
std::optional<DateTime> ParseDateText(std::string_view text);
