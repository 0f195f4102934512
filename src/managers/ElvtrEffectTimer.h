#pragma once

#include "managers/ManagerSkillTimer.h"

// Runs the skill of the elevator's manager.
class ElvtrEffectTimer : public ManagerSkillTimer {
 public:
  std::array<bool, kManagerKinds + 1> elvtrEffect{};  // By kind.

  ElvtrEffectTimer() : ManagerSkillTimer(Workplace::kElevator) {}

 private:
  std::span<bool> Flags() override { return elvtrEffect; }
};
