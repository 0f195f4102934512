#include "heroes/HeroFunctions.h"

void HeroFunctions::RebuildInventory() {}

void HeroFunctions::ClearAreaFarms(int) {}

