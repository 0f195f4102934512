#include "state/PlayerStats.h"

void PlayerStats::ProveMapTutorial() {}

void PlayerStats::StartEventTutorial() {}
