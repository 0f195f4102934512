#include "state/PlayerStats.h"

void PlayerStats::OpenShop() {}

void PlayerStats::SetEventStarterBundle() {}
