#include "heroes/HeroFunctions.h"

void HeroFunctions::RebuildInventory() {}
