#pragma once

#include "platform/engine/Clock.h"

// The week's two events, on the local clock: a short one from Monday to Wednesday and a big one back to Monday. Each
// closes at 16:00 and the next opens at 18:00; both of those moments belong to the gap between them.
struct EventWindow {
  DateTime opens, closes;
  bool isBig;

  // The window that `time` lies in or, in a gap, the one that comes next.
  static EventWindow At(DateTime time) {
    constexpr int kOpening = 18 * kHour, kClosing = 16 * kHour;
    const DateTime shifted = time - kClosing;
    const DateTime monday = StartOfDay(shifted) - (Weekday(shifted) + 6) % 7 * kDay, wednesday = monday + 2 * kDay;
    if (shifted < wednesday) return {monday + kOpening, wednesday + kClosing, false};
    return {wednesday + kOpening, monday + 7 * kDay + kClosing, true};
  }
  bool IsOpenAt(DateTime time) const { return time > opens && time < closes; }
};
