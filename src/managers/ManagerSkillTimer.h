#pragma once

#include "managers/SkillTimer.h"
#include "managers/Workplace.h"

// Runs the skill of a workplace's manager, whose kind alone decides its times.
class ManagerSkillTimer : public SkillTimer {
 protected:
  explicit ManagerSkillTimer(const Workplace& workplace) : SkillTimer(workplace.skills), workplace_(workplace) {}

 private:
  Skill FindSkill() const override {
    const ManagerRow* manager = workplace_.Assigned();
    if (!manager) return {};
    const int kind = (*manager)[ManagerColumn::Kind], tier = TierOfManager(kind);
    return {kind, (*manager)[ManagerColumn::SkillIndex], EffectSeconds(tier), CooldownSeconds(tier),
            workplace_.SkillIcon(kind)};
  }

  const Workplace& workplace_;
};
