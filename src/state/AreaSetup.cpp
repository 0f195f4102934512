/*
 * Brings labels, buttons, caves and porters into line with the area on screen, at the start and
 * after a change of area, and clears the event side when an event begins. OnStart and ChangeArea
 * share ShowAreaLevelsAndPrices and ShowAreaIncome. These go by gvAreaNumber, which nothing here
 * sets, so it must hold the new area before ChangeArea runs.
 */
#include "events/ProgressQuestManager.h"
#include "events/SpinTimer.h"
#include "events/WheelOfFortune.h"
#include "heroes/HeroFunctions.h"
#include "managers/BankManager.h"
#include "managers/ElevatorManager.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "production/BankAttributes.h"
#include "production/DemolishTimer.h"
#include "production/ElevatorAttributes.h"
#include "production/ElevatorController.h"
#include "production/FarmLockRewards.h"
#include "progression/ItemBonus.h"
#include "progression/RandomBoostTimer.h"
#include "shop/BundleTimerIcon.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"

namespace {

constexpr double kStartingGold = 300;

// An event start leaves levels of 0.
void ShowLevel(Text& label, int& level) {
  // Writes through the reference, so the stored level is raised along with the label, and formulas
  // that look it up find at least 1.
  level = std::max(level, 1);
  label.Set(std::to_string(level));
}

}  // namespace

void PlayerStats::OnStart() {
  // Applies to any start with the tutorial open and gold at exactly 0, not just the first. It can
  // write gvCash directly, since UpdateCashUI below sets the label.
  if (!gvIsTutorialDone && gvCash == 0) gvCash = kStartingGold;
  AddFarms();
  if (gvIsTutorialDone) {
    gvIsTutorialElevatorStopFinished = gvIsTutorialTransporterStopFinished = true;
    ProgressQuests->Show();
  } else {
    Tutorial->Show();
  }
  SetTopShopButtonsActive();
  UpdateCashUI();
  progressQuestManager->GetQuestStatus();
  The<HeroFunctions>()->RebuildInventory();
  The<ElevatorManager>()->RebuildInventory();
  The<BankManager>()->RebuildInventory();
  bankObject->Show();
  ShowAreaLevelsAndPrices();
  CheckDate();
  CheckCastleRoomStates();
  ShowAreaIncome();
  CheckChestAvailability();
  if (gvIsCardTutorialDone) RandomBoostTimer::gvIsRandomBoostAvailable = true;
  ProveMapTutorial();  // One that was cut short by quitting comes again.
}

void PlayerStats::ChangeArea() {
  // The controller stays off while levels, prices and income are switched, and resumes once they
  // are those of the new area.
  elevatorController->SetEnabled(false);
  // AddTransporters returns early when the first porter is active, so the old area's porters must
  // be hidden before it runs.
  for (Node& transporter : Transporters->Children()) transporter.Hide();
  DemolishSuperCashBtn->Hide();  // Its countdown starts anew for the new area.

  AddFarms();
  UpdateCashUI();
  The<HeroFunctions>()->RebuildInventory();
  ShowAreaLevelsAndPrices();
  if (!IsEventArea()) farmLockRewards->DisableFarmLockRewards();
  CheckDate();
  ShowAreaIncome();
  farmScroll->ScrollToTop();
  elevatorController->SetEnabled(true);
  progressQuestManager->GetQuestStatus();
  The<ItemBonus>()->MultiplierChange();
  SetEventStarterBundle();
  The<BundleTimerIcon>()->ShowOffer();
}

void PlayerStats::ShowAreaLevelsAndPrices() {
  ShowElevatorLevel();
  SetElevatorActive();
  ShowBankLevel();
  AddTransporters();
  CheckAllUpgrades();
  ShowNewFarmCosts();
  UpdateBtnStateNewLowHero();
  UpdateBtnStateNewMidHero();
  UpdateBtnStateNewTopHero();
  SetHeroBtnSighn();
}

void PlayerStats::ShowAreaIncome() {
  ElevatorAttributes::UpdateTotalTransportation();
  BankAttributes::UpdateTotalTransportation();
  ManageOfflineCash();
}

void PlayerStats::BeginFarmEvent() {
  // Areas 1 to 5 fill the front half of a per-area array and 6 to 10 the back, so area 6 starts at
  // index 5 of 10. The fill value is 0, false or an empty string, by element type.
  const auto clearEventHalf = [](auto&... arrays) {
    (std::fill(arrays.begin() + arrays.size() / 2, arrays.end(), std::decay_t<decltype(arrays[0])>{}), ...);
  };
  clearEventHalf(gvElevatorLevelArray, gvBankLevelArray, gvDemolishedArray, gvIdleCashArray, gvStoredElevatorCashArray,
                 gvFarmsDemolishedArray, DemolishTimer::gvDemolishDurationArray, gvNextFarmLockNumberArray,
                 gvLastSavedDateTimesArray, gvFarmNumberArray, gvFarmHeroListArray);
  // One row is the header alone, so the 0s just written to gvFarmHeroListArray mean an empty cave.
  gvEventHeroArray = HeroTable(1);
  gvEventElvtrManagerArray = gvEventBankManagerArray = ManagerTable(1);
  gvUnlockedEventHeroes = {};
  gvEventCash = gvEventGems = 0;
  gvEventBundleFactor = gvFreeEventHeroes = gvEventElvtrManagersBought = gvEventBankManagersBought = 0;
  gvEventMilestones = 0;
  gvIsEventStarterBundleBought = false;
  ItemBonus::gvEventAdBoostTimer = 0;
  FarmLockRewards::gvFarmLockRewardNumber = 1;
  ProgressQuestManager::gvEventProgressQuests = {};
  WheelOfFortune::gvSpinsCount = 5;
  WheelOfFortune::gvIsDailySpin = false;
  SpinTimer::gvSpinTimer = 0;
  UpdateCashUI();
}

void PlayerStats::ShowElevatorLevel() { ShowLevel(*elevator_level, OfArea(gvElevatorLevelArray)); }

void PlayerStats::ShowBankLevel() { ShowLevel(*bank_level, OfArea(gvBankLevelArray)); }

void PlayerStats::SetElevatorActive() {
  if (CavesBought() > 0) Elevator->Show();
}

void PlayerStats::AddTransporters() {
  if (CavesBought() == 0 || Transporters->Child(0).IsActive()) return;
  // A bank level of 0 asks for the current area's: one porter below level 20, two below 200, else
  // three.
  gvTransporterNumber = Formulas::GetBankTransporters(0);
  NewTransporter();
}

// An area without a cave has no porters yet, whatever its bank's level.
void PlayerStats::NewTransporter() {
  if (CavesBought() == 0) return;
  for (int porter = 0; porter < gvTransporterNumber; ++porter) Transporters->Child(porter).Show();
}
