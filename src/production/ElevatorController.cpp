/*
 * Drives the car down the shaft, loads it at the caves and empties it into the area's stored gold
 * at the top. OnFrame moves the car while moveReady is set; a stop clears that flag, and the Wait
 * routine moves the gold after the loading time and sets it again. isBase and isCollecting tell
 * which kind of stop is under way, and currentFarmNumber tells which cave Store and
 * NextFarmPosition refer to.
 */
#include "production/ElevatorController.h"

#include "managers/ElvtrEffectTimer.h"
#include "platform/ui/Text.h"
#include "production/CaveLayout.h"
#include "production/GoldHeap.h"
#include "production/LoadingBar.h"
#include "production/SkillFactor.h"
#include "state/Formulas.h"

namespace {

constexpr float topBoarder = 0;

}  // namespace

void ElevatorController::OnEnable() {
  UpdateElevatorCashText();
  UpdateStoredElevatorCashText();
  SetBottomBoarder();
  moveReady = GameState::CavesBought() > 0;
}

// What rides in the car is dropped.
void ElevatorController::OnDisable() {
  // A wait left running would finish later and set the car that is reset here moving again.
  StopRoutines();
  CaveLoadingBar->node().Hide();
  TopLoadingBar->node().Hide();
  node().position.y = topBoarder;
  elevatorCash = 0;
  currentFarmNumber = 0;
  isTopDownDirection = true;
  moveReady = isCollecting = isBase = false;
}

void ElevatorController::SetBottomBoarder() {
  // Three caves put the bottom at 0 - 3 * 250 = -750.
  bottomBoarder = topBoarder - GameState::CavesBought() * kCaveSpacing;
  if (GameState::CavesBought() == 1) moveReady = true;
}

void ElevatorController::OnFrame() {
  if (moveReady && GameState::CavesBought() > 0) {
    ElevatorMovement();
  } else if (!GameState::gvIsTutorialElevatorStopFinished && !isBase && !isCollecting &&
             GameState::farmStoreArray[0] > 0) {
    ProveAreaStop();  // The first gold ends the tutorial's wait at the first cave.
  }
}

void ElevatorController::ElevatorMovement() {
  const float speed =
      Formulas::GetElevatorSpeed(0) * SkillFactor(elvtrEffectTimer->elvtrEffect, ManagerSkill::Speed, {2, 4, 6});
  // The comparisons below are exact, so the step has to end on the target itself and not beyond
  // it.
  const float y = node().position.y =
      MoveTowards(node().position.y, isTopDownDirection ? NextFarmPosition() : topBoarder, speed * kDeltaTime);
  // Turned before the cave is handled, so that a last cave with nothing to load sets the number
  // back to 0 instead of pointing below the shaft.
  if (y == bottomBoarder) isTopDownDirection = false;
  if (y == topBoarder && !isTopDownDirection) {
    ElevatorBaseStop();
    isTopDownDirection = true;
  }
  if (y == NextFarmPosition()) {
    ProveAreaStop();
    // While loading, the number must stay as it is, because CollectFarmCash still finds the store
    // through it and raises it afterwards.
    if (!isCollecting) currentFarmNumber = isTopDownDirection ? currentFarmNumber + 1 : 0;
  }
}

void ElevatorController::ProveAreaStop() {
  // After loading at the last cave the number equals CavesBought(), and no bought cave belongs to
  // it.
  if (currentFarmNumber >= GameState::CavesBought()) return;
  if (Store() > 0 && Capacity() > elevatorCash) {
    isCollecting = true;
    BeginStop(*CaveLoadingBar);
  } else if (!GameState::gvIsTutorialElevatorStopFinished && GameState::farmStoreArray[0] == 0 && elevatorCash == 0) {
    moveReady = false;
  }
}

void ElevatorController::ElevatorBaseStop() {
  currentFarmNumber = 0;
  // An empty car doesn't stop: moveReady stays set and it goes down again.
  if (elevatorCash == 0) return;
  isBase = true;
  BeginStop(*TopLoadingBar);
}

// The caller sets isBase or isCollecting first, since both the duration and the end of the wait
// depend on isBase.
void ElevatorController::BeginStop(LoadingBar& bar) {
  moveReady = false;
  const float seconds = SetLoadingSpeed();
  bar.Fill(seconds);
  Run(Wait(seconds));
}

// The time of a full load, times the share of one that is moved.
float ElevatorController::SetLoadingSpeed() const {
  const float baseLoadingSpeed =
      Formulas::GetElevatorLoadingSpeed() *
      SkillFactor(elvtrEffectTimer->elvtrEffect, ManagerSkill::Loading, {0.5f, 0.25f, 0.167f});
  // With a capacity of 200, 150 in the car and 500 in the store, 50 is moved, which takes 50 / 200
  // = a quarter of the full time.
  const double moved = isBase ? elevatorCash : std::min(Store(), Capacity() - elevatorCash);
  return baseLoadingSpeed * static_cast<float>(moved / Capacity());
}

Routine ElevatorController::Wait(float seconds) {
  co_await Seconds{seconds};
  isBase ? UnloadElevatorCash() : CollectFarmCash();
  // Cleared only after isBase has chosen between unloading and collecting.
  isCollecting = isBase = false;
  moveReady = true;
  CaveLoadingBar->node().Hide();
  TopLoadingBar->node().Hide();
  UpdateElevatorCashText();
}

// What was added to the store during the wait rides along.
void ElevatorController::CollectFarmCash() {
  const double room = Capacity() - elevatorCash, taken = std::min(Store(), room);
  Store() -= taken;
  elevatorCash += taken;
  // The car is full, so it skips the deeper caves. With room for 50, a store of 500 turns it
  // round, while a store of 30 lets it go on down.
  if (taken == room) isTopDownDirection = false;
  ++currentFarmNumber;
}

void ElevatorController::UnloadElevatorCash() {
  GameState::gvIsTutorialElevatorStopFinished = true;
  double& stored = GameState::OfArea(GameState::gvStoredElevatorCashArray);
  stored = Formulas::Capped(stored + std::exchange(elevatorCash, 0));
  UpdateStoredElevatorCashText();
}

void ElevatorController::UpdateElevatorCashText() {
  elevatorCashAmount_text->Set(Formulas::FormatNumbers(elevatorCash));
  carHeap->Show(elevatorCash, Capacity());
}

void ElevatorController::UpdateStoredElevatorCashText() {
  const double stored = GameState::OfArea(GameState::gvStoredElevatorCashArray);
  storedElevatorCash_text->Set(Formulas::FormatNumbers(stored));
  // Measured against the plain load of the elevator's level, so a capacity skill doesn't change
  // how high this heap looks.
  storedHeap->Show(stored, Formulas::GetElevatorMaxLoad(0));
}

double ElevatorController::Capacity() const {
  return Formulas::Capped(Formulas::GetElevatorMaxLoad(0) *
                          SkillFactor(elvtrEffectTimer->elvtrEffect, ManagerSkill::Capacity, {2, 4, 6}));
}

double& ElevatorController::Store() const {
  // The number counts from 0 but caves and farm IDs from 1, hence the + 1 and the - 1. The
  // reference lets CollectFarmCash take gold out of the store.
  return GameState::farmStoreArray[GameState::FarmIDOf(currentFarmNumber + 1) - 1];
}

float ElevatorController::NextFarmPosition() const { return topBoarder - (currentFarmNumber + 1) * kCaveSpacing; }
