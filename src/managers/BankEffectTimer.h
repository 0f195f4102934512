#pragma once

#include "managers/ManagerSkillTimer.h"

// Runs the skill of the bank's manager.
class BankEffectTimer : public ManagerSkillTimer {
 public:
  std::array<bool, kManagerKinds + 1> bankEffect{};  // By kind.

  BankEffectTimer() : ManagerSkillTimer(Workplace::kBank) {}

 private:
  std::span<bool> Flags() override { return bankEffect; }
};
