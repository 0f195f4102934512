#pragma once

#include "platform/engine/Component.h"
#include "state/Tables.h"

enum class CastleTimerColumn { End, Level, Count };
using CastleTimerRow = TableRow<CastleTimerColumn>;

// Counts down the castle's builds.
class CastleTimer : public Component {
 public:
  static inline std::array<CastleTimerRow, 13> gvCastleTimerArray = Filled<13>(CastleTimerRow{0, 1});

  void SkipTimer(int roomNr);  // By the number of the room's video.
};
