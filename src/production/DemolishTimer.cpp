/*
 * Starts the countdown of a paid demolition when enabled, and ends the demolition once the time
 * has run out.
 */
#include "production/DemolishTimer.h"

#include "platform/Platform.h"
#include "platform/ui/Text.h"
#include "state/Countdown.h"
#include "state/PlayerStats.h"

namespace {

constexpr std::array kCountdowns{600, 1800, 8999, 14399, 26999, 43199};

}  // namespace

void DemolishTimer::OnEnable() {
  int& end = GameState::OfArea(gvDemolishDurationArray);
  const int gate = GameState::OfArea(GameState::gvFarmsDemolishedArray);
  // An end other than 0 belongs to a countdown under way, which showing the buttons again must not
  // restart.
  if (end == 0 && GameState::OfArea(GameState::gvDemolishedArray) && gate >= 1 && gate <= kLockGates) {
    end = Now() + kCountdowns[gate - 1];
  }
  OnStep();
}

void DemolishTimer::OnStep() {
  const int left = GameState::OfArea(gvDemolishDurationArray) - Now();
  if (left > 0) {
    demolishCountdown_text->Set(countdown::Padded(left));
  } else if (GameState::OfArea(GameState::gvDemolishedArray)) {
    playerStats->EndDemolition();
  }
}
