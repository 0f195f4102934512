#pragma once

#include "platform/engine/Component.h"

// A cave's level button.
class ShowHeroLevel : public Component {
 public:
  void NewHeroInFarm();
  void CheckIfHeroUpgrade();
};
