/*
 * Refreshes the countdown while the offer is open, and has the shop update its size and super cash
 * once it is closed.
 */
#include "shop/BundleTimer.h"

#include "platform/Platform.h"
#include "platform/ui/Text.h"
#include "shop/Shop.h"
#include "state/Countdown.h"
#include "state/GameState.h"

// The &= can clear the slot but never reopen it. The offer is already over when Now() equals the
// end time.
bool BundleTimer::ProveOffer() { return GameState::gvActiveBundles[kNewPlayerSlot] &= Now() < gvNpBundleTimer; }

std::string BundleTimer::TimeLeft() { return countdown::Short(gvNpBundleTimer - Now()); }

void BundleTimer::OnStep() {
  if (ProveOffer()) return npBundleTimerText->Set(TimeLeft());
  The<Shop>()->SetShopSize();
  The<Shop>()->ProveSuperCash();
}
