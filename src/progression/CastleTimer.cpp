/*
 * Raises a room's factor to its target level once its end time has passed, then has bonuses,
 * prices and room states worked out anew. A skipped build only gets an end of 0, so the next step
 * completes it by the same path as any other.
 */
#include "progression/CastleTimer.h"

#include "events/ProgressQuestManager.h"
#include "platform/Platform.h"
#include "progression/CastleManager.h"
#include "progression/CastleRooms.h"
#include "shop/AdPlacements.h"
#include "shop/AudioManager.h"
#include "state/PlayerStats.h"

void CastleTimer::OnStep() {
  for (const CastleRoom& room : kCastleRooms) {
    CastleTimerRow& timer = gvCastleTimerArray[room.row];
    // An idle room also has an end of 0; only the level comparison keeps it from being completed
    // again at every step.
    if (timer[CastleTimerColumn::End] > Now() || room.Factor() >= timer[CastleTimerColumn::Level]) continue;
    room.Factor() = timer[CastleTimerColumn::Level];
    timer[CastleTimerColumn::End] = 0;
    if (ProgressQuestManager::isCastleQuestActive) ++ProgressQuestManager::gvProgressQuests[QuestCounter::CastleBuilds];
    PlayerStats& stats = *The<PlayerStats>();
    stats.ApplyNewBonuses();
    stats.AddCash(0);  // Prices may have fallen, and the quest may be done.
    stats.CheckCastleRoomStates();
    The<AudioManager>()->PlaySound(Sound::Fanfare);
  }
  The<CastleManager>()->CastleEnabled();
}

void CastleTimer::SkipTimer(int roomNr) {
  gvCastleTimerArray[roomNr - ad::kFirstCastleRoom][CastleTimerColumn::End] = 0;
  The<PlayerStats>()->RvFinishEvent("skip_Castleroom");
}
