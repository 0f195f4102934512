#include "heroes/ShowHeroLevel.h"

void ShowHeroLevel::NewHeroInFarm() {}

void ShowHeroLevel::CheckIfHeroUpgrade() {}
