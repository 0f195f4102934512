/*
 * Takes a spin from the button press to the collected prize. Once the free spin is used, a press
 * goes to a video; before that StartWheelSpin sets the rotation going, which reports the sector it
 * stopped at to WheelSpinFinished. That charges the spin and opens the prize, and
 * GetRouletteReward closes it again. isSpinning holds from the start until the prize is collected
 * and keeps a second spin out.
 */
#include "events/WheelOfFortune.h"

#include "events/ProgressQuestManager.h"
#include "events/SpinTimer.h"
#include "events/WheelSpinRotation.h"
#include "heroes/HeroFunctions.h"
#include "platform/Platform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shop/AdPlacements.h"
#include "shop/AudioManager.h"
#include "state/PlayerStats.h"

namespace {

// Five stars as often as six.
int DrawHero() {
  Random& random = Host().random;
  // The upper bound is exclusive: ids 23 to 29, or 30 to 40.
  return random.Range(0, 2) == 0 ? random.Range(23, 30) : random.Range(30, kHeroKinds + 1);
}

}  // namespace

void WheelOfFortune::PressWheelSpin() {
  if (isSpinning || !HasSpin()) return;
  if (gvIsDailySpin) return The<PlayerStats>()->WatchAd(ad::kWheelSpin);
  StartWheelSpin();
}

bool WheelOfFortune::StartWheelSpin() {
  if (isSpinning || !HasSpin() || !IsLive()) return false;
  ++ProgressQuestManager::gvEventProgressQuests[EventQuestCounter::Spins];
  The<ProgressQuestManager>()->GetQuestStatus();
  The<AudioManager>()->PlaySound(Sound::WheelSpin);
  isSpinning = true;
  wheelSpinRotation->SetEnabled(true);
  SetSpinCounterText();
  return true;
}

void WheelOfFortune::WheelSpinFinished(int sector) {
  rewardNr = sector;
  rouletteFocus->Show();
  // The first spin of the day only sets the flag; with the flag already set, the spin comes out of
  // the stock. As the charge falls here and not at the start, a spin that Settle calls off costs
  // nothing.
  if (std::exchange(gvIsDailySpin, true)) SpinTimer::UseSpin();
  SetSpinCounterText();
  ShowReward();
}

void WheelOfFortune::ShowReward() {
  Reward prize = kPrizes[rewardNr];
  if (prize.kind == Reward::kHero) {
    prize.which = DrawHero();
    // The hero joins the roster now, because the drawn id lives only in this copy;
    // GetRouletteReward therefore leaves heroes out.
    The<HeroFunctions>()->GetEventRouletteHero(prize.which);
    rewardText->Set(Tr("rewardText01") + " " + std::to_string(StarsOfHero(prize.which)) + " " + Tr("rewardText02"));
  } else {
    rewardText->Set(Tr("rewardText" + std::to_string(rewardNr)));
  }
  showPrize(prize);
  GetRewardsMask->Show();
  The<AudioManager>()->PlaySound(Sound::Fanfare);
}

void WheelOfFortune::GetRouletteReward() {
  if (!GetRewardsMask->IsActive()) return;
  GetRewardsMask->Hide();
  rouletteFocus->Hide();
  if (kPrizes[rewardNr].kind != Reward::kHero) kPrizes[rewardNr].Grant();
  isSpinning = false;
  SetSpinCounterText();
}

void WheelOfFortune::Settle() {
  GetRouletteReward();
  wheelSpinRotation->SetEnabled(false);
  isSpinning = false;
}

void WheelOfFortune::SetSpinCounterText() {
  const std::string stock = std::to_string(gvSpinsCount) + " / " + std::to_string(kFullStock);
  WheelReadyToSpinSign->SetActive(HasSpin());
  freeSpinTxtObj->SetActive(!gvIsDailySpin);
  videoSpinObj->SetActive(gvIsDailySpin);
  spinsCounterText[kOnButton]->Set(gvIsDailySpin ? stock : Tr("free!"));
  spinsCounterText[kOnStock]->Set(Tr("spins") + " " + stock);
  SpinBtn->interactable = HasSpin() && !isSpinning;
  closeBtn->interactable = !isSpinning;
}
