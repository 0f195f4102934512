#include "heroes/HeroFunctions.h"

void HeroFunctions::RebuildInventory() {}

void HeroFunctions::NewPlayersBundleHero() {}

void HeroFunctions::LegendaryBundleHero() {}

void HeroFunctions::EventLegendaryHeroBundle() {}

void HeroFunctions::DailyFreeHero() {}
