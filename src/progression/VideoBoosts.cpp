/*
 * Grants the x2 and x100 boosts and the reward item for watched videos, and shows how they stand.
 * The x2 boost and its reward have separate timers and counts for the main and the event side,
 * which the accessors in ItemBonus choose between. The x100 boost has a single timer.
 */
#include "platform/Platform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/InventoryItems.h"
#include "progression/ItemBonus.h"
#include "shop/AudioManager.h"
#include "state/Countdown.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"

namespace {

constexpr int kX100Seconds = 30, kX100Wait = 20, kRewardWait = 6 * kHour - 1;

std::string InSeconds(int seconds) { return std::to_string(seconds) + "s"; }

}  // namespace

void ItemBonus::GetAdBoostX2() {
  AdBoostTimer() += kVideoBoostSeconds;
  The<PlayerStats>()->RvFinishEvent(GameState::IsEventArea() ? "eventboost_x2" : "boost_x2");
  The<AudioManager>()->PlaySound(Sound::SkillStarted);
  OnStep();
}

void ItemBonus::GetX100Boost() {
  gvBoostTimerX100 += kX100Seconds;
  The<PlayerStats>()->RvFinishEvent("boost_x100");
  The<AudioManager>()->PlaySound(Sound::SkillStarted);
  OnStep();
}

void ItemBonus::StartAdRewardTimer() {
  if (!IsAdRewardDue()) return;
  AdRewardTimer() = kRewardWait;
  // The count starts over, so the next reward needs three more videos as well as the end of the
  // wait.
  AdsWatched() = 0;
  The<InventoryItems>()->GetNewItem(kRewardItem);
  The<AudioManager>()->PlaySound(Sound::RewardItem);
  ShowVideoBoost();
}

void ItemBonus::ShowVideoBoost() {
  if (!adBoostTimer->node().IsShown()) return;
  adBoostTimer->Set(Tr("x2AdBoost") + ": " + countdown::Short(AdBoostTimer()));
  adBoost_slider->SetValue(static_cast<float>(AdBoostTimer()) / kFullVideoBoost);
  // With exactly 10 hours left another 2 still fit into the full 12; one second more turns the
  // button off.
  adBoostWatch->interactable = HasRoomForVideo();
  adRewardTimer->Set(Tr("nextRewardAvailable") + " " + countdown::Short(AdRewardTimer()));
  The<PlayerStats>()->AdRewardReset();
}

// On offer, running, waiting, and on offer again.
void ItemBonus::StepX100Boost(bool isCounted) {
  // True only on the step in which the boost stops counting, so the wait is set once per boost.
  if (std::exchange(x100Multiplier, isCounted) && !isCounted) {
    gvBonusBoostValue = 0;
    gvX100ResetTimer = kX100Wait;
  }
  // Read before the decrement: a wait of 20 is shown as 19 down to 0, and the offer returns one
  // step later.
  const bool isWaiting = gvX100ResetTimer > 0;
  if (isWaiting) --gvX100ResetTimer;

  x100Watch->SetActive(!isCounted && !isWaiting);
  x100Running.Show(isCounted, "x100 Bonus Boost: " + InSeconds(gvBoostTimerX100));
  ResetX100BoostObj.Show(isWaiting && !isCounted, "Next x100-Boost available in: " + InSeconds(gvX100ResetTimer));
  x100SideTimer.Show(isCounted, InSeconds(gvBoostTimerX100));
  bonusBoostEarned->Set(Formulas::FormatNumbers(gvBonusBoostValue));
}
