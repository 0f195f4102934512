#pragma once

#include "platform/engine/Component.h"
#include "state/Tables.h"

enum class CastleTimerColumn { End, Level, Count };  // Level is the factor that the room has or is being built to.
using CastleTimerRow = TableRow<CastleTimerColumn>;

// Completes the castle's builds when their time has come, whether or not the castle is open.
class CastleTimer : public Component {
 public:
  static inline std::array<CastleTimerRow, 13> gvCastleTimerArray = Filled<13>(CastleTimerRow{0, 1});

  void SkipTimer(int roomNr);  // By the number of the room's video.

 private:
  void OnStep() override;
};
