#pragma once

#include "platform/engine/Component.h"

// Runs the skill of the elevator's manager.
class ElvtrEffectTimer : public Component {
 public:
  std::array<bool, 13> elvtrEffect{};  // By kind.
};
