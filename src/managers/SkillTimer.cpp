#include "managers/SkillTimer.h"

#include "managers/SkillWidgets.h"
#include "platform/Platform.h"
#include "state/PlayerStats.h"

bool SkillTimer::Start() {
  if (phase_ != SkillPhase::Ready) return false;
  skill_ = FindSkill();  // The castle may have grown since the last check.
  if (skill_.kind > 0) table_[skill_.timerRow][SkillColumn::EffectEnd] = Now() + skill_.effectDuration;
  Update();
  OnSkillStarted();
  return true;
}

float SkillTimer::ShareLeft() const {
  if (phase_ == SkillPhase::Rested) return 0;
  const int whole = phase_ == SkillPhase::Effect ? skill_.effectDuration : skill_.effectDecay;
  return secondsLeft_ < whole ? static_cast<float>(secondsLeft_) / whole : 1;
}

void SkillTimer::Adopt(Skill skill) {
  // Another skill has rested nowhere here.
  if (skill.kind != skill_.kind || skill.timerRow != skill_.timerRow) phase_ = SkillPhase::Vacant;
  skill_ = std::move(skill);
  Update();
}

void SkillTimer::Update(bool isStep) {
  phase_ = skill_.kind > 0 ? Advance(isStep) : SkillPhase::Vacant;
  SetRunningKind(phase_ == SkillPhase::Effect ? skill_.kind : 0);
  node().SetActive(phase_ != SkillPhase::Vacant && phase_ != SkillPhase::Ready);
  std::erase_if(widgets_, [](const Ref<SkillWidget>& widget) { return !widget; });
  for (const Ref<SkillWidget>& widget : widgets_) widget->Show(*this);
}

SkillPhase SkillTimer::Advance(bool isStep) {
  SkillTimerRow& row = table_[skill_.timerRow];
  int &effectEnd = row[SkillColumn::EffectEnd], &cooldownEnd = row[SkillColumn::CooldownEnd];
  const int now = Now();
  if (now < effectEnd) {
    secondsLeft_ = effectEnd - now;
    return SkillPhase::Effect;
  }
  // The cooldown counts from the effect's end, however late that is noticed.
  if (effectEnd > 0) cooldownEnd = std::exchange(effectEnd, 0) + skill_.effectDecay;
  if (now < cooldownEnd) {
    secondsLeft_ = cooldownEnd - now;
    return SkillPhase::Cooldown;
  }
  // The step that finds the rest over clears the row, and only the one after it makes the skill ready.
  if (std::exchange(row, {}) != SkillTimerRow{}) return SkillPhase::Rested;
  return phase_ == SkillPhase::Rested && !isStep ? SkillPhase::Rested : SkillPhase::Ready;
}

void SkillTimer::SetRunningKind(int kind) {
  if (std::exchange(runningKind_, kind) == kind) return;
  std::ranges::fill(Flags(), false);
  if (kind > 0) Flags()[kind] = true;
  // A discount may have come or gone. The prices follow a frame later, when an area switch under way is complete.
  After(0, [] { The<PlayerStats>()->AddCash(0); });
}
