#pragma once

#include "platform/engine/Component.h"

// Leads the player through the first training.
class HeroTrainingTutorial : public Component {
 public:
  static inline bool gvIsHeroTrainingTutorialDone = false;
};
