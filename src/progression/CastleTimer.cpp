#include "progression/CastleTimer.h"

#include "shop/AdPlacements.h"
#include "state/PlayerStats.h"

void CastleTimer::SkipTimer(int roomNr) {
  gvCastleTimerArray[roomNr - ad::kFirstCastleRoom][CastleTimerColumn::End] = 0;
  The<PlayerStats>()->RvFinishEvent("skip_Castleroom");
}
