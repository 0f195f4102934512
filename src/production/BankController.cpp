/*
 * Walks a porter back and forth between the elevator's store and the bank. OnFrame moves him while
 * moveReady is set; on arrival ElevatorStop or BankStop either starts a timed wait or sends him
 * straight back. Each wait ends in WalkOn, which picks the direction and sets moveReady again. The
 * gold he carries decides how long he waits, how he looks and what the bank is paid.
 */
#include "production/BankController.h"

#include "managers/BankEffectTimer.h"
#include "platform/ui/Text.h"
#include "production/AreaLook.h"
#include "production/ElevatorController.h"
#include "production/FigureClips.h"
#include "production/LoadingBar.h"
#include "production/SkillFactor.h"
#include "progression/ItemBonus.h"
#include "shop/ItemSpawner.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"

namespace {

// A reference to the current area's store, so that subtracting from it really takes the gold out.
double& StoredGold() { return GameState::OfArea(GameState::gvStoredElevatorCashArray); }

}  // namespace

void BankController::OnCreate() { startPosition = node().position; }

// What he carried when he was hidden is dropped.
void BankController::OnEnable() {
  node().position = startPosition;
  transportationCash = 0;
  tutorialStop = false;
  UpdateTransportationCashText();
  WalkOn();
}

void BankController::OnFrame() {
  if (moveReady) {
    TransporterMovement();
  } else if (tutorialStop && StoredGold() != 0) {
    ElevatorStop();
  }
}

void BankController::TransporterMovement() {
  const float speed =
      Formulas::GetBankSpeed(0) * SkillFactor(bankEffectTimer->bankEffect, ManagerSkill::Speed, {3, 5, 7});
  const float stop = isLeftDirection ? elevatorStop : bankStop;
  node().position.x = MoveTowards(node().position.x, stop, speed * kDeltaTime);
  // The comparison is exact, and WalkOn relies on the same equality to tell which end he is at.
  if (node().position.x != stop) return;
  moveReady = false;
  figure->SetInteger("State", kIdle);
  isLeftDirection ? ElevatorStop() : BankStop();
}

// He takes the gold on arriving; the wait only delays him.
void BankController::ElevatorStop() {
  // Only in area 1, and until the first unloading, does he wait at an empty store; otherwise he
  // walks back with nothing.
  tutorialStop = StoredGold() == 0 && !GameState::gvIsTutorialTransporterStopFinished && GameState::gvAreaNumber == 1;
  if (tutorialStop) return;
  if (StoredGold() == 0) return WalkOn();
  transportationCash = std::min(StoredGold(), Capacity());
  // Taken out before the wait, so that another porter arriving meanwhile cannot count on the same
  // gold. With 500 stored and a capacity of 200, 300 remain.
  StoredGold() -= transportationCash;
  Run(Wait(&BankController::FinishLoading));
}

void BankController::BankStop() { transportationCash == 0 ? WalkOn() : Run(Wait(&BankController::UnloadCash)); }

Routine BankController::Wait(void (BankController::*finish)()) {
  const float baseLoadingSpeed = Formulas::GetBankLoadingSpeed() *
                                 SkillFactor(bankEffectTimer->bankEffect, ManagerSkill::Loading, {0.33f, 0.2f, 0.143f});
  // Despite its name this is a time in seconds, in proportion to the load: 50 of a capacity of 200
  // takes a quarter of the full time. It is worked out before the finish step, since unloading
  // sets the load to 0.
  const float loadingSpeed = baseLoadingSpeed * static_cast<float>(transportationCash / Capacity());
  loadingBar->Fill(loadingSpeed);
  co_await Seconds{loadingSpeed};
  (this->*finish)();
  // Comes after the finish step, so he looks laden only once loading is over, and empty only once
  // the gold is paid in.
  UpdateTransportationCashText();
  WalkOn();
}

void BankController::FinishLoading() { elevatorController->UpdateStoredElevatorCashText(); }

void BankController::UnloadCash() {
  GameState::gvIsTutorialTransporterStopFinished = true;
  itemSpawner->StartCoinAnimation();
  // The load is emptied as it is read, so it cannot be paid twice; the multipliers apply here and
  // not to what he carries.
  const double gain = PlayerStats::WithBankMultipliers(std::exchange(transportationCash, 0));
  playerStats->AddCash(gain);
  if (ItemBonus::gvBoostTimerX100 >= 1) ItemBonus::gvBonusBoostValue += gain;
}

void BankController::WalkOn() {
  // Anywhere but exactly at the elevator he heads left towards it, which also covers the start
  // after being shown.
  isLeftDirection = node().position.x != elevatorStop;
  moveReady = true;
  loadingBar->node().Hide();
  figure->SetInteger("State", kWalk);
  // A negative scale mirrors the figure when he walks left.
  figure->node().scale.x = isLeftDirection ? -1 : 1;
}

void BankController::UpdateTransportationCashText() {
  transporterCashAmount_text->Set(Formulas::FormatNumbers(transportationCash));
  transporterCashAmount_text->node().alpha = transportationCash > 0 ? 1 : 0;
  figure->SetRig(transportationCash > 0 ? area_look::OfSide("porter/laden") : "porter/empty");
}

double BankController::Capacity() const {
  return Formulas::Capped(Formulas::GetBankMaxLoad(0) *
                          SkillFactor(bankEffectTimer->bankEffect, ManagerSkill::Capacity, {3, 5, 7}));
}
