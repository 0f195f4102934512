#include "managers/SkillWidgets.h"

#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shop/AudioManager.h"
#include "state/Countdown.h"

void SkillWidget::Follow(SkillTimer& timer) {
  if (timer_) {
    std::erase_if(timer_->widgets_, [this](const Ref<SkillWidget>& widget) { return widget && &*widget == this; });
  }
  timer_ = timer;
  timer.widgets_.emplace_back(*this);
  Show(timer);
}

void SkillWidget::StartEffect() {
  if (timer_->Start()) The<AudioManager>()->PlaySound(Sound::SkillStarted);
}

void SkillTimerSlider::Show(const SkillTimer& timer) {
  // The dial lights up while the effect runs and darkens while the skill rests.
  constexpr Color kRunning{255, 255, 225, 165}, kResting{0, 0, 0, 165};
  const bool ready = timer.phase() == SkillPhase::Ready, running = timer.phase() == SkillPhase::Effect;
  node().SetActive(timer.phase() != SkillPhase::Vacant);
  button->interactable = ready;
  icon->SetPicture(timer.skill().icon);
  icon->grey = !ready && !running;
  icon->node().alpha = ready ? 1 : running ? 0.55f : 0.3f;
  SkillShining->SetActive(ready);
  dial->SetActive(!ready);
  // A rested skill has no second left to show, and is ready at the next step.
  EffectCountdownDisplay->node().SetActive(!ready && timer.phase() != SkillPhase::Rested);
  if (aura) aura->SetActive(running);
  if (ready) return;
  ring->sector = timer.ShareLeft();
  ring->tint = running ? kRunning : kResting;
  EffectCountdownDisplay->Set(countdown::Padded(timer.secondsLeft()));
}

void SkillBar::Show(const SkillTimer& timer) {
  const bool running = timer.phase() == SkillPhase::Effect, busy = running || timer.phase() == SkillPhase::Cooldown;
  node().SetActive(busy);
  for (const Ref<Node>& other : whileReady) other->SetActive(!busy);
  if (start) start->interactable = timer.phase() == SkillPhase::Ready;
  if (!busy) return;
  fill->SetPicture(running ? "kit/bar-green" : "kit/bar-purple");
  slider->SetValue(running ? timer.ShareLeft() : 1 - timer.ShareLeft());
  effectTime_text->Set((running ? "Effect: " : "Ready in: ") + countdown::Padded(timer.secondsLeft()));
}

void ReloadEffect::OnFrame() {
  if (timeLeft <= 0) {
    if (timeLeft == 0) {
      node().Hide();
      EffectReady->Show();
    }
    return;
  }
  if (std::exchange(clock, true)) return;
  EffectCooldown->Set(countdown::Clock(--timeLeft));
  // A delayed call, unlike a timed wait, ends also when the label is put away meanwhile, so it never stops for good.
  After(1, [this] { clock = false; });
}
