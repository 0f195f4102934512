#include "state/PlayerStats.h"

void PlayerStats::RvFinishEvent(std::string_view) {}

void PlayerStats::TutorialFinishEvent(int) {}

void PlayerStats::StartedLteEvent(std::string_view) {}

void PlayerStats::FinishedLteEvent(std::string_view) {}

void PlayerStats::Cave5Dungeon1Event() {}

void PlayerStats::Cave10Dungeon1Event() {}

void PlayerStats::Cave5Dungeon2Event() {}
