#pragma once

#include "platform/engine/Component.h"

// The panel that sells a cave hero's levels.
class HeroAttributes : public Component {
 public:
  static inline int gvHeroUpgrdFarmID = 0;
  std::string upgradeLvlTxt = "1";

  void ProveUpgradeCosts(std::string lvlUp);
};
