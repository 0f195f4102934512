#pragma once

#include "managers/HeroEffectTimer.h"

// Sits on a cave's stand, and keeps the cave's skill that of the hero who stands there.
class HeroEffect : public Component {
 public:
  REF(HeroEffectTimer, heroEffectTimer);

  void CheckHeroSkill() { heroEffectTimer->Check(); }
  void HideSkill() { heroEffectTimer->Vacate(); }
};
