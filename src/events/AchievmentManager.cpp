#include "events/AchievmentManager.h"

bool AchievmentManager::ProveAchievment(std::string_view) { return false; }

bool AchievmentManager::ProveAchievmentDoubleValue(std::string_view) { return false; }

void AchievmentManager::SetTabDailyMissionsSign(bool) {}

void AchievmentManager::SetTabAchievmentsSign(bool) {}

void AchievmentManager::SetAchievmentSign(bool) {}
