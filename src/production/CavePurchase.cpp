/*
 * Sells the caves of the area in play and takes its lock gates from demolition to unlocking. The
 * stage of a gate isn't stored as one value: it follows from the caves bought, the next lock
 * number, the paid flag and the countdown's end. Purchases and payments change these first and
 * then call ShowNewFarmCosts, which works out the prices and picks the buttons to show. The
 * purchase methods check and charge the prices left by its last run, so a change to that state has
 * to be followed by a call to it.
 */
#include "events/EventTimer.h"
#include "events/ProgressQuestManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "production/CaveLayout.h"
#include "production/DemolishTimer.h"
#include "production/ElevatorController.h"
#include "production/FarmLockRewards.h"
#include "shop/AudioManager.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"

namespace {

constexpr int kCavesPerGate = 5;
constexpr std::array kSkipPrices{51, 139, 229, 287, 318, 499};

int& CountdownEnd() { return GameState::OfArea(DemolishTimer::gvDemolishDurationArray); }
bool& DemolitionIsPaid() { return GameState::OfArea(GameState::gvDemolishedArray); }
// With 4 caves the lock number is 5, and 5 - 4 is 1, so the gate comes before the fifth cave.
bool GateIsDue() { return PlayerStats::SetFarmLockNumber(false) - GameState::CavesBought() == 1; }
bool CaveIsForSale() { return GameState::CavesBought() < kCavesPerArea && !GateIsDue() && !DemolitionIsPaid(); }

void UpdateBuyButton(Node& object, Button& button, Node& arrow, bool isCovered) {
  object.SetActive(CaveIsForSale() && GameState::gvIsTutorialDone);
  button.interactable = isCovered;
  arrow.SetActive(isCovered && GameState::gvAreaNumber == 1 && GameState::CavesBought() <= 2);
}

// Also after a press that bought nothing.
void AfterFarmPurchase(PlayerStats& stats) {
  The<ProgressQuestManager>()->GetQuestStatus();
  if (GameState::IsEventArea()) The<FarmLockRewards>()->SetFarmLockRewardsActive();
  stats.SetHeroBtnSighn();
}

}  // namespace

// Even with false this may write: it raises a stored number that lags behind the caves, so 7 caves
// give 7 / 5 * 5 + 5 = 10. With true it adds another 5, which is why a paid gate stops being due:
// at 4 caves, 5 becomes 10.
int PlayerStats::SetFarmLockNumber(bool isUnlocked) {
  int& next = OfArea(gvNextFarmLockNumberArray);
  next = std::max(next, CavesBought() / kCavesPerGate * kCavesPerGate + kCavesPerGate);
  return next += isUnlocked ? kCavesPerGate : 0;
}

void PlayerStats::NewFarmWithCash() {
  if (CaveIsForSale() && Gold() >= newCashFarmCosts) {
    // Charged before BuyFarm, which replaces newCashFarmCosts with the price of the following
    // cave.
    AddCash(-newCashFarmCosts);
    BuyFarm();
  }
  AfterFarmPurchase(*this);
}

void PlayerStats::NewFarmWithSuperCash() {
  if (CaveIsForSale() && Gems() >= newSuperCashFarmCosts) {
    AddSuperCash(-newSuperCashFarmCosts);
    BuyFarm();
  }
  AfterFarmPurchase(*this);
}

void PlayerStats::BuyFarm() {
  if (IsEventArea()) {
    AddEventpoints(30);
    ++gvFreeEventHeroes;
    UpdateBtnStateNewLowHero();
    ++ProgressQuestManager::gvEventProgressQuests[EventQuestCounter::Caves];
  } else {
    AddHeroTickets(1);
  }
  // Counted first, because the prices and the elevator's bottom are worked out below from the new
  // number of caves.
  const int caves = ++OfArea(gvFarmNumberArray);
  if (caves > 1) {
    Cave(caves - 1).Child(CaveChild::End).Hide();
    Cave(caves - 1).Child(CaveChild::Overlay).Hide();
  }
  OpenCave(caves);
  ShowShaftEnd();
  ShowNewFarmCosts();
  The<AudioManager>()->PlaySound(Sound::CaveBought);

  // The count rises by one with each purchase, so none of these equalities is jumped over.
  if (gvAreaNumber == 1) {
    ShowEventButton();
    if (caves == 3) SetDailyRewardState();
    if (caves == 4) CheckChestAvailability();
    if (caves == 5) Cave5Dungeon1Event();
    if (caves == 9) StartEventTutorial();
    if (caves == 10) Cave10Dungeon1Event();
  }
  if (gvAreaNumber == 2 && caves == 5) Cave5Dungeon2Event();
  CheckAchievmentStates();

  elevatorController->SetBottomBoarder();
  SetElevatorActive();
  AddTransporters();
  if (IsEventArea() && caves == 5 && gvGameRated == 1) The<EventTimer>()->OpenGameRatingPopup();
}

void PlayerStats::DemolishFarmLock() {
  if (!GateIsDue() || DemolitionIsPaid() || Gold() < demolishCosts) return;
  AddCash(-demolishCosts);
  // The gate count and the paid flag must be set before the button is shown:
  // DemolishTimer::OnEnable picks the countdown by the count and starts it only if the flag is
  // true.
  ++OfArea(gvFarmsDemolishedArray);
  DemolitionIsPaid() = true;
  SetFarmLockNumber(true);
  DemolishSuperCashBtn->Show();  // Starts the countdown.
  ShowNewFarmCosts();
  The<AudioManager>()->PlaySound(Sound::Demolition);
}

void PlayerStats::DemolishSuperCashFarmLock() {
  // An end of 0 means that no countdown runs, so a late press costs no gems.
  if (CountdownEnd() == 0 || Gems() < demolishSuperCash) return;
  AddSuperCash(-demolishSuperCash);
  EndDemolition();
}

// The video pays even when the countdown ran out while it played.
void PlayerStats::DemolishWatchAd() {
  EndDemolition();
  RvFinishEvent("free_demolishFarm");
}

// Leaves the paid flag set, since paid with an end of 0 is what shows the unlock button.
void PlayerStats::EndDemolition() {
  CountdownEnd() = 0;
  ShowNewFarmCosts();
}

void PlayerStats::UnlockFarmLock() {
  if (!DemolitionIsPaid() || CountdownEnd() != 0) return;
  DemolitionIsPaid() = false;
  if (IsEventArea()) {
    // Granted before the number moves on, as the number names the gate that pays.
    farmLockRewards->GetFarmLockRewards();
    ++FarmLockRewards::gvFarmLockRewardNumber;
  }
  ShowNewFarmCosts();
  The<AudioManager>()->PlaySound(Sound::Fanfare);
}

// Below the last cave stands one of four things: the next cave for sale, a gate, its countdown, or its ruin.
void PlayerStats::ShowNewFarmCosts() {
  const int caves = CavesBought();
  // The first cave is free in gold and in gems.
  newCashFarmCosts = caves == 0 ? 0 : Formulas::GetNewFarmCosts(caves);
  newSuperCashFarmCosts = caves == 0 ? 0 : Formulas::GetNewFarmCostsSuperCash(caves);
  demolishCosts = Formulas::GetNewDemolishCosts(SetFarmLockNumber(false) / kCavesPerGate);
  // At 4 caves the index is 4 / 5 = 0 and the price 51; at 9 caves it is 1 and the price 139.
  demolishSuperCash = kSkipPrices[std::min(caves / kCavesPerGate, kLockGates - 1)];
  new_farm_costs->Set(Formulas::FormatNumbers(newCashFarmCosts));
  new_farm_costs_super_cash->Set(Formulas::FormatNumbers(newSuperCashFarmCosts));
  demolish_costs->Set(Formulas::FormatNumbers(demolishCosts));
  demolish_superCashCosts->Set(Formulas::FormatNumbers(demolishSuperCash));

  DemolishSuperCashBtn->SetActive(CountdownEnd() != 0);  // First, as its timer may find the countdown over.
  // The end is read anew, because showing the timer may have run EndDemolition, which sets it to 0
  // and calls this method from within.
  DemolishVideoBtn->SetActive(CountdownEnd() != 0);
  DemolishBtn->SetActive(GateIsDue() && !DemolitionIsPaid());
  UnlockFarmLockBtn->SetActive(DemolitionIsPaid() && CountdownEnd() == 0);
  UpdateBtnStateNewFarmCash();
  UpdateBtnStateNewFarmSuperCash();
  UpdateBtnStateDemolish();
  UpdateBtnStateDemolishSuperCash();

  if (!IsEventArea()) return;
  // Copied once the buttons are settled, because SetFarmLockRewardsActive arranges its panels by
  // these flags.
  FarmLockRewards::gvIsDemolishBtnActive = DemolishBtn->IsActive();
  FarmLockRewards::gvIsDemolishTimerActive = DemolishVideoBtn->IsActive();
  FarmLockRewards::gvIsUnlockBtnActive = UnlockFarmLockBtn->IsActive();
  farmLockRewards->SetFarmLockRewardsActive();
}

void PlayerStats::UpdateBtnStateNewFarmCash() {
  UpdateBuyButton(*NewFarmCashBtn, *btnNewFarmWithCash, *FarmBtnArrowCash, newCashFarmCosts <= Gold());
}

void PlayerStats::UpdateBtnStateNewFarmSuperCash() {
  UpdateBuyButton(*NewFarmSuperCashBtn, *btnNewFarmWithSuperCash, *FarmBtnArrowGems, newSuperCashFarmCosts <= Gems());
}

void PlayerStats::UpdateBtnStateDemolish() { btnDemolish->interactable = demolishCosts <= Gold(); }

void PlayerStats::UpdateBtnStateDemolishSuperCash() {
  btnDemolishSuperCash->interactable = demolishSuperCash <= Gems();
}
