#pragma once

#include "platform/engine/Component.h"
#include "state/Tables.h"

// Runs the skill of a cave's hero.
class HeroEffectTimer : public Component {
 public:
  std::array<bool, kHeroKinds + 1> effectActive{};  // By hero id.
};
