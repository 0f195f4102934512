#include "heroes/HeroAttributes.h"

void HeroAttributes::ProveUpgradeCosts(std::string) {}
