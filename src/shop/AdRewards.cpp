#include "state/PlayerStats.h"

void PlayerStats::WatchAd(int) {}

void PlayerStats::GetAdReward(int) {}

void PlayerStats::SetNoAdsState() {}
