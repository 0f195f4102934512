#pragma once

#include "managers/SkillTimer.h"

class Button;
class Image;
class Slider;
class Text;

// Shows the skill of one timer, and is redrawn by it whenever that changes.
class SkillWidget : public Component {
 public:
  void Follow(SkillTimer& timer);
  void StartEffect();

 private:
  friend class SkillTimer;
  virtual void Show(const SkillTimer& timer) = 0;

  Ref<SkillTimer> timer_;
};

// The round button of a cave or a manager's slot: it shines when ready, and is a dial while the skill runs and rests.
class SkillTimerSlider : public SkillWidget {
 public:
  REF(Button, button);
  REF(Image, icon);
  REF(Node, SkillShining);
  REF(Node, dial);
  REF(Image, ring);
  REF(Text, EffectCountdownDisplay);
  REF(Node, aura);  // Only in a cave.

 private:
  void Show(const SkillTimer& timer) override;
};

// The bar of a card or an overview row, which empties with the effect and fills with the cooldown.
class SkillBar : public SkillWidget {
 public:
  REF(Slider, slider);
  REF(Image, fill);
  REF(Text, effectTime_text);
  std::vector<Ref<Node>> whileReady;  // What stands in the bar's place when there is nothing to count down.
  Ref<Button> start;                  // Among them, in an overview row.

 private:
  void Show(const SkillTimer& timer) override;
};

// Counts one minute down, once in a run and only while it is seen, and then gives way to what it was waiting for.
class ReloadEffect : public Component {
 public:
  REF(Text, EffectCooldown);
  REF(Node, EffectReady);

 private:
  void OnFrame() override;

  int timeLeft = 60;
  bool clock = false;  // A second is being waited out.
};
