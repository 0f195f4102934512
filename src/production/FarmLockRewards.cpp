#include "production/FarmLockRewards.h"

void FarmLockRewards::SetFarmLockRewardsActive() {}

void FarmLockRewards::GetFarmLockRewards() {}

void FarmLockRewards::DisableFarmLockRewards() {}
