/*
 * Sends the game's analytics events through the host, each under a fixed name, with values as text
 * where it has any. The start and finish of a weekly event share one helper, so both carry the
 * same fields.
 */
#include <numeric>

#include "events/EventTimer.h"
#include "platform/Platform.h"
#include "state/PlayerStats.h"

namespace {

EventValues WeeklyEventValues(std::string_view eventName) {
  const auto& caves = GameState::gvFarmNumberArray;
  // An event "x" is reported as "x_long" when gvBigEvent is set, otherwise as "x_short". The level
  // is the sum over the first kMainAreas entries, so later entries don't count.
  return {{"lte_name", std::string(eventName) + (EventTimer::gvBigEvent ? "_long" : "_short")},
          {"level", std::to_string(std::accumulate(caves.begin(), caves.begin() + kMainAreas, 0))}};
}

}  // namespace

void PlayerStats::RvFinishEvent(std::string_view ad_type) {
  Host().SendEvent("rv_finish", {{"placement", std::string(ad_type)}});
}

void PlayerStats::TutorialFinishEvent(int sessionID) {
  Host().SendEvent("tutorial_finish", {{"", ""}, {"session_id", std::to_string(sessionID)}});
}

void PlayerStats::StartedLteEvent(std::string_view eventName) {
  Host().SendEvent("started_lte", WeeklyEventValues(eventName));
}

void PlayerStats::FinishedLteEvent(std::string_view eventName) {
  Host().SendEvent("finished_lte", WeeklyEventValues(eventName));
}

void PlayerStats::Cave5Dungeon1Event() { Host().SendEvent("dungeon1_cave5"); }

void PlayerStats::Cave10Dungeon1Event() { Host().SendEvent("dungeon1_cave10"); }

void PlayerStats::Cave5Dungeon2Event() { Host().SendEvent("dungeon2_cave5"); }
