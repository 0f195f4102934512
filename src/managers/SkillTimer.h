#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "state/Tables.h"

class SkillWidget;

// A skill's rank is its manager's tier or its hero's stars: the higher, the longer it lasts and the sooner it is back.
constexpr int EffectSeconds(int rank) { return 15 * rank; }
constexpr int CooldownSeconds(int rank) { return std::array{540, 300, 180, 135, 108, 90}[rank - 1]; }

// Rested: the cooldown is over, and the next step makes the skill ready.
enum class SkillPhase { Vacant, Ready, Effect, Cooldown, Rested };

// Runs the skill of whoever works at one place, and tells its widgets. The deadlines are in the saved skill tables and
// on the wall clock, so a skill goes on while the game is closed or its owner is elsewhere. The timer's object is shown
// only while there is something to count down.
class SkillTimer : public Component {
 public:
  struct Skill {
    int kind = 0;  // 0 while nobody works here.
    int timerRow = 0;
    int effectDuration = 0, effectDecay = 0;
    std::string icon;
  };

  void Check() { Adopt(FindSkill()); }  // Takes up the skill of whoever works here now, where the clock has got to.
  void Vacate() { Adopt({}); }
  bool Start();  // False unless the skill was ready.

  const Skill& skill() const { return skill_; }
  SkillPhase phase() const { return phase_; }
  int secondsLeft() const { return secondsLeft_; }
  float ShareLeft() const;  // Of the effect or the cooldown under way.

 protected:
  explicit SkillTimer(SkillTable& table) : table_(table) {}

  virtual Skill FindSkill() const = 0;
  virtual std::span<bool> Flags() = 0;  // By kind; the one of the running effect is set.
  virtual void OnSkillStarted() {}

 private:
  friend class SkillWidget;

  void OnStep() override { Update(true); }
  void Adopt(Skill skill);
  void Update(bool isStep = false);
  SkillPhase Advance(bool isStep);
  void SetRunningKind(int kind);

  SkillTable& table_;
  Skill skill_;
  SkillPhase phase_ = SkillPhase::Vacant;
  int secondsLeft_ = 0, runningKind_ = 0;
  std::vector<Ref<SkillWidget>> widgets_;
};
