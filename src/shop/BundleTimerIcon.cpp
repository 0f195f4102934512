/*
 * Shows or hides the offer's button at the start and on each step, updating its time only while
 * shown.
 */
#include "shop/BundleTimerIcon.h"

#include "platform/engine/Node.h"
#include "platform/ui/Text.h"
#include "shop/BundleTimer.h"
#include "state/GameState.h"

void BundleTimerIcon::ShowOffer() {
  // ProveOffer stands first so that an expired offer is closed even where the button would be
  // hidden anyway.
  const bool shown = BundleTimer::ProveOffer() && GameState::gvIsTutorialDone && !GameState::IsEventArea();
  npBundleBtn->SetActive(shown);
  if (shown) npBundleTimerText->Set(BundleTimer::TimeLeft());
}
