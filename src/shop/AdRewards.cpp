#include "progression/ChestManager.h"
#include "shop/AdPlacements.h"
#include "state/PlayerStats.h"

void PlayerStats::WatchAd(int adNr) { GetAdReward(adNr); }

void PlayerStats::GetAdReward(int adNr) {
  switch (adNr) {
    case ad::kOfflineCash:
      offlineCashDisplay->Hide();
      X2OfflineCashDisplay->Show();
      break;

    case ad::kDemolition: DemolishWatchAd(); break;

    case ad::kDailyHero: break;

    case ad::kFreeChest: The<ChestManager>()->GetVideoChest(); break;

    case ad::kWheelSpin: break;

    default: break;
  }
}

void PlayerStats::SetNoAdsState() {
  for (const Ref<Node>& mark : videoMarks) {
    if (mark) mark->SetActive(!gvIsNoAdsActive);
  }
}
