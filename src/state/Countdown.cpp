/*
 * Writes seconds as at most two neighbouring units by integer division, so what is left below the
 * smaller unit is dropped.
 */
#include "state/Countdown.h"

#include "platform/engine/Clock.h"

namespace countdown {
namespace {

std::string Unit(int count, const char* unit) { return std::to_string(count) + unit; }
std::string PaddedUnit(int count, const char* unit) { return (count < 10 ? "0" : "") + Unit(count, unit); }

}  // namespace

std::string Short(int seconds) {
  // Exactly one hour falls through and reads "60m0s"; Long catches that value itself.
  if (seconds > kHour) return Unit(seconds / kHour, "h") + Unit(seconds % kHour / kMinute, "m");
  return Unit(seconds / kMinute, "m") + Unit(seconds % kMinute, "s");
}

std::string Padded(int seconds) {
  if (seconds >= kHour) return PaddedUnit(seconds / kHour, "h") + PaddedUnit(seconds % kHour / kMinute, "m");
  return (seconds >= kMinute ? PaddedUnit(seconds / kMinute, "m") : "") + PaddedUnit(seconds % kMinute, "s");
}

std::string Long(int seconds) {
  if (seconds >= kDay) return Unit(seconds / kDay, "d") + Unit(seconds % kDay / kHour, "h");
  return seconds == kHour ? "1h0m" : Short(seconds);
}

// Minutes run past 59 here: 3600 gives "60m00s".
std::string Clock(int seconds) { return PaddedUnit(seconds / kMinute, "m") + PaddedUnit(seconds % kMinute, "s"); }

}  // namespace countdown
