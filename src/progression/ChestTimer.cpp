/*
 * Hands out a common chest and a new video when the wait is over, and starts the next two-hour
 * wait once no common chest is held.
 */
#include "progression/ChestTimer.h"

#include "platform/Platform.h"
#include "platform/ui/Text.h"
#include "progression/ChestManager.h"
#include "progression/Chests.h"
#include "state/Countdown.h"
#include "state/GameState.h"

void ChestTimer::ProveChestTimer() {
  constexpr int kWait = 2 * kHour;
  const int now = Now();
  int& held = GameState::gvChestArray[kCommonChest - 1];
  if (gvChestTimer != 0 && gvChestTimer <= now) gvIsChestTimerFinished = true;
  // The flag alone ends the wait, even if the time stamp has not been reached.
  if (std::exchange(gvIsChestTimerFinished, false)) {
    gvChestTimer = 0;
    ChestManager::gvIsChestVideoAvailable = true;
    ++held;
    chestManager->SetChests(kCommonChest);
  }
  // Follows the award, so the chest just added holds back a new wait until the stock is empty.
  if (gvChestTimer == 0 && held <= 0) gvChestTimer = now + kWait;

  const std::string wait = gvChestTimer == 0 ? "" : Tr("nextIn") + " " + countdown::Short(gvChestTimer - now);
  chestTimerText->Set(wait);
  eventShopChestTimerText->Set(wait);
}
