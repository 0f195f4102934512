/*
 * Keeps the buttons, signs and locks of the main screen in step with the wallets and the player's
 * progress. The methods read shared state and write it to the widgets, so a widget stays as it was
 * until its method is called again. CheckDate also starts a new day by clearing the daily counters
 * and claims before it refreshes what depends on them. The unlocking methods raise a flag first
 * and then show it.
 */
#include "events/AchievmentManager.h"
#include "events/DailyReward.h"
#include "events/WheelOfFortune.h"
#include "heroes/HeroFunctions.h"
#include "heroes/ShowHeroLevel.h"
#include "managers/BankManager.h"
#include "managers/ElevatorManager.h"
#include "platform/Platform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "production/BankAttributes.h"
#include "production/CaveLayout.h"
#include "production/ElevatorAttributes.h"
#include "progression/CastleManager.h"
#include "progression/CastleRooms.h"
#include "progression/ChestTimer.h"
#include "progression/ItemBonus.h"
#include "progression/ResearchManager.h"
#include "progression/ResetManager.h"
#include "shop/effects/Bounce.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"

namespace {

// Today's local midnight, in 100 ns ticks since the year 1 and with the top bit set: the form that saves hold.
int64_t DayKey() {
  // The ticks stay far below the top bit, so setting it loses nothing, but the result is negative
  // as a signed number: compare keys for equality, not by size. Midnight UTC at the start of 1970
  // gives 621,355,968,000,000,000 ticks before the bit is set.
  constexpr uint64_t kSecondsBefore1970 = 62'135'596'800, kTicksPerSecond = 10'000'000;
  const uint64_t midnight = FromLocalTime(StartOfDay(LocalNow())) + kSecondsBefore1970;
  return static_cast<int64_t>(midnight * kTicksPerSecond | 1ull << 63);
}

void Unlock(Button& button, Node& lock, bool unlocked) {
  button.interactable = unlocked;
  lock.SetActive(!unlocked);
}

}  // namespace

void PlayerStats::CheckDate() {
  // The new key is stored as it is compared, so the reset runs once per change. Any different date
  // counts, even an earlier one after the clock is set back.
  if (const int64_t today = DayKey(); std::exchange(gvLastDate, today) != today) {
    HeroFunctions::gvClaimedDailyHero = HeroFunctions::gvEventClaimedDailyHero = false;
    gvDailyUpgradedElevatorLvl = gvDailyUpgradedBankLvl = gvDailyUpgradedHeroLvl = 0;
    gvDailyNumberOfflineCash = gvDailyUsedItems = 0;
    gvDailyElevatorUpgrade = gvDailyBankUpgrade = gvDailyHeroUpgrade = gvDailyOfflineUpgrade = false;
    gvIsDailyItemUsed = AchievmentManager::gvAreDailyQuestsCompleted = false;
    WheelOfFortune::gvIsDailySpin = DailyReward::gvDailyClaimed = false;
    for (HeroRow& hero : gvHeroArray) hero[HeroColumn::LevelsToday] = 0;
    ++gvLoginMultipleDaysCount;
  }
  dailyHeroBtn->SetActive(!BySide(HeroFunctions::gvClaimedDailyHero, HeroFunctions::gvEventClaimedDailyHero));
  SetDailyRewardState();
  CheckAchievmentStates();
}

void PlayerStats::CheckAchievmentStates() { achievmentManager->ShowSigns(); }

void PlayerStats::SetDailyRewardState() {
  const bool due = !DailyReward::gvDailyClaimed && gvFarmNumberArray[0] >= 3;
  dailyRewardBtn->SetActive(due);
  dailyRewardShining->SetActive(due);
}

// Raises the record but does not lower it: with 5 on record, 7 unlocked kinds make it 7, and a
// later 4 changes nothing. An event area leaves it alone.
void PlayerStats::GetNumberOfDifferentHeroes() {
  const int kinds = static_cast<int>(std::ranges::count(gvUnlockedHeroes, 1));
  if (IsEventArea() || kinds <= gvDifferentHeroes) return;
  gvDifferentHeroes = kinds;
  CheckAchievmentStates();
}

// Like the mid and top versions, this ends with its x9 partner, so one call after a change of
// wallet renews both buttons.
void PlayerStats::UpdateBtnStateNewLowHero() {
  btnNewLowHero->interactable = BySide(gvHeroTickets, gvFreeEventHeroes) > 0;
  lowHeroBtn_text->Set(IsEventArea() ? "FREE (" + std::to_string(gvFreeEventHeroes) + ")" : "1");
  lowHeroCostIcon->SetActive(!IsEventArea());
  UpdateBtnStateNewLowHeroX9();
}

void PlayerStats::UpdateBtnStateNewMidHero() {
  btnNewMidHero->interactable = Gems() >= 100;
  UpdateBtnStateNewMidHeroX9();
}

void PlayerStats::UpdateBtnStateNewTopHero() {
  btnNewTopHero->interactable = Gems() >= 500;
  UpdateBtnStateNewTopHeroX9();
}

void PlayerStats::UpdateBtnStateNewLowHeroX9() { btnNewLowHeroX9->interactable = gvHeroTickets >= 9; }

// Nine cost nine times the single price: 9 * 100 here and 9 * 500 for the top heroes.
void PlayerStats::UpdateBtnStateNewMidHeroX9() { btnNewMidHeroX9->interactable = Gems() >= 900; }

void PlayerStats::UpdateBtnStateNewTopHeroX9() { btnNewTopHeroX9->interactable = Gems() >= 4500; }

void PlayerStats::SetHeroBtnSighn() {
  const bool canSummon = BySide(gvHeroTickets, gvFreeEventHeroes) > 0;
  NewHeroSign->SetActive(canSummon);
  LowHeroBtnAnimObj->SetActive(canSummon);
}

void PlayerStats::UpdateBtnStateNewElvtrManager() {
  btnNewElvtrManager->interactable = ElevatorManager::newElvtrManagerCosts <= Gold();
}

void PlayerStats::UpdateBtnStateNewBankManager() {
  btnNewBankManager->interactable = BankManager::newBankManagerCosts <= Gold();
}

void PlayerStats::CheckAllUpgrades() {
  CheckHeroUpgrades();
  CheckElvtrUpgrade();
  CheckBankUpgrade();
}

void PlayerStats::CheckHeroUpgrades() {
  for (int cave = 1; cave <= CavesBought(); ++cave) {
    if (HeroIndexIn(FarmIDOf(cave)) > 0)
      Cave(cave).Child(CaveChild::HeroLevel).Get<ShowHeroLevel>().CheckIfHeroUpgrade();
  }
}

void PlayerStats::CheckElvtrUpgrade() {
  ElvtrUpgradeSign->SetActive(Formulas::Affords(Gold(), elevatorAttributes->ProveActualUpgradeCosts()));
}

void PlayerStats::CheckBankUpgrade() {
  BankUpgradeSign->SetActive(Formulas::Affords(Gold(), bankAttributes->ProveActualUpgradeCosts()));
}

void PlayerStats::CheckChestAvailability() {
  if (gvChestArray[0] > 0) ChestTimer::gvChestTimer = 0;
  // Needs a chest of any kind and at least four farms in the first entry. The bounce is switched
  // on here but not off.
  if (std::ranges::max(gvChestArray) > 0 && gvFarmNumberArray[0] > 3) shopNaviIconBounce->SetEnabled(true);
}

void PlayerStats::CheckCastleRoomStates() {
  // Worked out even while the castle is locked, and set before CastleEnabled runs; the sign needs
  // both flags.
  CastleManager::gvCastleUpgrade = std::ranges::any_of(kCastleRooms, &CastleRoom::IsAffordable);
  CastleActionSign->SetActive(CastleManager::gvCastleUpgrade && CastleManager::gvIsCastleUnlocked);
  The<CastleManager>()->CastleEnabled();
}

void PlayerStats::ProveHeroTrainingUnlocked() { LockedBarrack->SetActive(!gvIsHeroTrainingUnlocked); }

void PlayerStats::SetCastleUnlocked() {
  // Ten keys raise the flag, and falling below ten later does not clear it here.
  if (gvCastleKeys >= 10) CastleManager::gvIsCastleUnlocked = true;
  ProveCastleUnlocked();
}

void PlayerStats::ProveCastleUnlocked() { LockedCastle->SetActive(!CastleManager::gvIsCastleUnlocked); }

void PlayerStats::ProveLibraryUnlocked() { LockedLibrary->SetActive(!ResearchManager::gvIsLibraryUnlocked); }

void PlayerStats::ProveResetTowerUnlocked() { LockedResetTower->SetActive(!ResetManager::gvIsResetTowerUnlocked); }

void PlayerStats::SetLibraryUnlocked() {
  // The gold test comes first, so too little gold leaves the flag alone. Once there is enough,
  // exchange raises it and returns the old value, so the steps below run only on the change.
  if (gvGoldCount < Thousands(4, 5) || std::exchange(ResearchManager::gvIsLibraryUnlocked, true)) return;
  ProveLibraryUnlocked();
  ProveMapTutorial();
}

void PlayerStats::SetResetTowerUnlocked() {
  // Works like SetLibraryUnlocked. If the loaded gold was already enough, OnCreate has raised the
  // flag and this returns early.
  if (gvGoldCount < ResetManager::kUnlockGold || std::exchange(ResetManager::gvIsResetTowerUnlocked, true)) return;
  ProveResetTowerUnlocked();
  ProveMapTutorial();
}

// After the tutorial the button stays open even with no card left. Before it, one card in any set
// is enough; ranges::max needs each set to have at least one entry.
void PlayerStats::CheckCardButtonInteractable() {
  const auto holdsCard = [](const auto& set) { return std::ranges::max(set) > 0; };
  Unlock(*btnCardInventory, *DisabledCardsImg,
         gvIsCardTutorialDone || std::ranges::any_of(gvItemCardsArray, holdsCard));
}

void PlayerStats::CheckItemButtonInteractable() {
  const auto isOwned = [](const ItemRow& item) { return item[ItemColumn::Owned] > 0; };
  Unlock(*btnItemInventory, *DisabledItemsImg,
         gvIsItemsTutorialDone || std::ranges::any_of(ItemBonus::gvItemArray, isOwned));
}
