#pragma once

#include "managers/SkillTimer.h"

// Runs the skill of a cave's hero. Its object is a child of the cave.
class HeroEffectTimer : public SkillTimer {
 public:
  std::array<bool, kHeroKinds + 1> effectActive{};  // By hero id.

  HeroEffectTimer();
  static HeroEffectTimer& OfCave(int number);

 private:
  Skill FindSkill() const override;
  std::span<bool> Flags() override { return effectActive; }
  void OnSkillStarted() override;
};
