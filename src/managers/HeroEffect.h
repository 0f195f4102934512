#pragma once

#include "platform/engine/Component.h"

// A cave's skill button.
class HeroEffect : public Component {
 public:
  void CheckHeroSkill();
  void HideSkill();
};
