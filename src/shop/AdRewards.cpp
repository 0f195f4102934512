/*
 * Leads from a request for a rewarded video to its reward, with adNr telling throughout what the
 * video is for. WatchAd either hands the number to VideoScript or, when ads are turned off, goes
 * straight to GetAdReward, which passes it on to the system that owns the reward. The other two
 * methods bring the ad controls in line with the current state.
 */
#include "events/WheelOfFortune.h"
#include "heroes/HeroFunctions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progression/CastleTimer.h"
#include "progression/ChestManager.h"
#include "progression/ItemBonus.h"
#include "progression/RandomBonus.h"
#include "progression/RandomBoostTimer.h"
#include "shop/AdPlacements.h"
#include "shop/VideoScript.h"
#include "state/PlayerStats.h"

void PlayerStats::WatchAd(int adNr) {
  // Refused before the video starts, so that nobody watches one for a boost that has no room.
  if (adNr == ad::kVideoBoost && !ItemBonus::HasRoomForVideo()) return;
  if (gvIsNoAdsActive) return GetAdReward(adNr);
  adLoadingScreen->Show();
  The<VideoScript>()->ShowRewardedAdVideo(adNr);
}

void PlayerStats::GetAdReward(int adNr) {
  adLoadingScreen->Hide();
  switch (adNr) {
    case ad::kVideoBoost:
      The<ItemBonus>()->GetAdBoostX2();
      // The boost is granted either way, but a video counts towards the extra reward only while
      // its timer stands at 0 and the count is below the limit.
      if (ItemBonus::AdRewardTimer() == 0 && ItemBonus::AdsWatched() < ItemBonus::kVideosForReward) {
        ++ItemBonus::AdsWatched();
      }
      // Redraws the checkboxes, so it has to follow the increment.
      AdRewardReset();
      break;

    case ad::kX100Boost: The<ItemBonus>()->GetX100Boost(); break;

    case ad::kOfflineCash:
      offlineCashDisplay->Hide();
      X2OfflineCashDisplay->Show();
      break;

    case ad::kDemolition: DemolishWatchAd(); break;

    case ad::kDailyHero: The<HeroFunctions>()->DailyFreeHero(); break;

    case ad::kFreeChest: The<ChestManager>()->GetVideoChest(); break;

    case ad::kRandomBonus:
      The<RandomBonus>()->CollectBonus();
      RandomBoostTimer::gvIsRandomBoostTimerFinished = false;
      break;

    case ad::kWheelSpin:
      // The event is sent only if the wheel really started.
      if (The<WheelOfFortune>()->StartWheelSpin()) RvFinishEvent("roulette_Spin");
      break;

    default:
      // The castle rooms, 5 to 17, share this branch, and SkipTimer gets the placement number
      // itself, not a room index from 0.
      if (adNr >= ad::kFirstCastleRoom && adNr <= ad::kLastCastleRoom) The<CastleTimer>()->SkipTimer(adNr);
  }
}

void PlayerStats::AdRewardReset() {
  for (Node& box : AdBoostCheckboxes->Children()) {
    // With two videos watched, boxes 0 and 1 are ticked.
    box.Get<Image>().SetPicture(box.Index() < ItemBonus::AdsWatched() ? "kit/check-on" : "kit/check-off");
  }
  AdRewardTimerObj->SetActive(ItemBonus::AdRewardTimer() > 0);
  GetAdRewardBtn->node().SetActive(ItemBonus::AdRewardTimer() == 0);
  GetAdRewardBtn->interactable = ItemBonus::IsAdRewardDue();
}

void PlayerStats::SetNoAdsState() {
  AdBoostShining->SetEnabled(!gvIsNoAdsActive);
  for (const Ref<Node>& mark : videoMarks) {
    if (mark) mark->SetActive(!gvIsNoAdsActive);
  }
}
