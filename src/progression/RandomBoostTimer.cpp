/*
 * Counts down by one each step while the feature is available, offers the random bonus outside the
 * event areas, and begins the next wait once the finished flag is cleared.
 */
#include "progression/RandomBoostTimer.h"

#include "platform/engine/Node.h"
#include "platform/engine/Restartable.h"
#include "state/GameState.h"

namespace {

const Restartable unsaved{RandomBoostTimer::gvIsRandomBoostTimerFinished};

}  // namespace

void RandomBoostTimer::OnEnable() {
  gvRandomBoostTimer = kFirstWait;
  OnStep();
}

void RandomBoostTimer::OnStep() {
  if (!gvIsRandomBoostAvailable) return;
  if (gvRandomBoostTimer > 0) --gvRandomBoostTimer;
  // The exchange lets only the step that first finds 0 open the offer.
  if (gvRandomBoostTimer == 0 && !std::exchange(gvIsRandomBoostTimerFinished, true)) gvRandomBoostTimer = kOnOffer;
  if (gvRandomBoostTimer != kOnOffer) return;
  if (gvIsRandomBoostTimerFinished) {
    randomBoostVideoBtn->SetActive(!GameState::IsEventArea());
  } else {
    gvRandomBoostTimer = kWait;  // The bonus has been paid.
  }
}
