/*
 * Refills the wheel's spins over time and shows the wait; a timer of 0 means that the stock is
 * full.
 */
#include "events/SpinTimer.h"

#include "events/WheelOfFortune.h"
#include "platform/Platform.h"
#include "platform/ui/Text.h"
#include "state/Countdown.h"

void SpinTimer::UseSpin() {
  // Starts a wait only if none is running, so further spins don't postpone the refill.
  if (Now() >= gvSpinTimer) gvSpinTimer = Now() + kRefillSeconds;
  WheelOfFortune::gvSpinsCount = std::max(WheelOfFortune::gvSpinsCount - 1, 0);
  gvIsSpinTimerFinished = false;
}

void SpinTimer::OnStep() {
  const int now = Now();
  if (now >= gvSpinTimer) {
    int& stock = WheelOfFortune::gvSpinsCount;
    // Makes up for time away: 2.5 periods overdue gives 1 + 2 = 3 spins, capped at a full stock.
    stock = std::clamp(stock + 1 + (now - gvSpinTimer) / kRefillSeconds, 1, WheelOfFortune::kFullStock);
    gvIsSpinTimerFinished = stock == WheelOfFortune::kFullStock;
    gvSpinTimer = gvIsSpinTimerFinished ? 0 : now + kRefillSeconds;
  }
  spinTimerText->Set(Tr("nextIn") + " " + (gvSpinTimer == 0 ? "-" : countdown::Short(gvSpinTimer - now)));
  The<WheelOfFortune>()->SetSpinCounterText();  // Also for a new day's free spin.
}
