#pragma once

#include "platform/engine/Component.h"

// Runs the skill of the bank's manager.
class BankEffectTimer : public Component {
 public:
  std::array<bool, 13> bankEffect{};  // By kind.
};
