/*
 * Changes the wallets and carries the changes on to the labels, buttons, quests and achievements
 * that depend on them. Gold() and Gems() pick the main or event wallet by the area on screen, so
 * the same call can pay into either. UpdateCashUI rewrites the labels alone, for use after the
 * area or a wallet was changed directly.
 */
#include "events/ProgressQuestManager.h"
#include "heroes/HeroAttributes.h"
#include "platform/ui/Text.h"
#include "production/BankAttributes.h"
#include "production/ElevatorAttributes.h"
#include "progression/BuyResearchPoints.h"
#include "progression/CastleManager.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"

namespace {

std::string TicketText() { return Formulas::FormatNumbers(GameState::gvEventPoints) + " Tickets"; }

}  // namespace

void PlayerStats::AddCash(double value) {
  Gold() = Formulas::Capped(Gold() + value);
  cash_text->Set(Formulas::FormatNumbers(Gold()));
  // gvGoldCount is the highest main balance reached: spending does not lower it, and event gold
  // does not count, as gvCash is compared and not Gold().
  if (gvGoldCount < gvCash) {
    gvGoldCount = gvCash;
    CheckAchievmentStates();
  }
  // An open panel shows the price of the amount chosen in it.
  elevatorAttributes->IsLive() ? elevatorAttributes->ProveUpdateCosts(elevatorAttributes->upgradeLvlTxt)
                               : CheckElvtrUpgrade();
  bankAttributes->IsLive() ? bankAttributes->ProveUpdateCosts(bankAttributes->upgradeLvlTxt) : CheckBankUpgrade();
  heroAttributes->IsLive() ? heroAttributes->ProveUpgradeCosts(heroAttributes->upgradeLvlTxt) : CheckHeroUpgrades();
  UpdateBtnStateNewFarmCash();
  UpdateBtnStateDemolish();
  UpdateBtnStateNewElvtrManager();
  UpdateBtnStateNewBankManager();
  The<BuyResearchPoints>()->SetBuyButtonsInteractable();
  SetLibraryUnlocked();
  SetResetTowerUnlocked();
  progressQuestManager->GetQuestStatus();
}

// Takes from gvCash even in an event area; the call with 0 then refreshes the label and buttons.
// The price is not checked here, so the caller must know that it can be paid.
void PlayerStats::PayMainGold(double price) {
  gvCash -= price;
  AddCash(0);
}

void PlayerStats::AddSuperCash(double value, bool isShopActive) {
  // With isShopActive the main gems grow even in an event area, where supercash_text below still
  // shows the event gems.
  double& gems = isShopActive ? gvSuperCash : Gems();
  gems = Formulas::Capped(gems + value);
  if (isShopActive) gems_text->Set(Formulas::FormatNumbers(gvSuperCash));
  supercash_text->Set(Formulas::FormatNumbers(Gems()));
  heropool_supercash_text->Set(supercash_text->text());
  UpdateBtnStateNewFarmSuperCash();
  UpdateBtnStateDemolishSuperCash();
  UpdateBtnStateNewLowHero();
  UpdateBtnStateNewMidHero();
  UpdateBtnStateNewTopHero();
}

void PlayerStats::AddCastleKeys(int value) {
  gvCastleKeys += value;
  castlekeys_text->Set(std::to_string(gvCastleKeys));
  CheckCastleRoomStates();
}

void PlayerStats::AddHeroTickets(int value) {
  gvHeroTickets += value;
  herotickets_text->Set(std::to_string(gvHeroTickets));
  UpdateBtnStateNewLowHero();
}

// One gain passes at most two milestones; the next ones catch up.
void PlayerStats::AddEventpoints(int value) {
  gvEventPoints += value;
  eventPoints_text->Set(TicketText());
  for (int passed = 0; passed < 2 && gvEventMilestones < std::ssize(kEventMilestoneTickets); ++passed) {
    if (gvEventPoints >= kEventMilestoneTickets[gvEventMilestones]) ++gvEventMilestones;
  }
}

// Chests count from 1, so chest must be 1 to 4.
void PlayerStats::AddChests(int chest) { ++gvChestArray[chest - 1]; }

void PlayerStats::UpdateCashUI() {
  const std::string side = IsEventArea() ? "EVENT " : "";
  title_cash_text->Set(side + "GOLD");
  title_supercash_text->Set(side + "GEMS");
  title_idlecash_text->Set(side + "IDLE INCOME");
  cash_text->Set(Formulas::FormatNumbers(Gold()));
  supercash_text->Set(Formulas::FormatNumbers(Gems()));
  if (IsEventArea()) eventPoints_text->Set(TicketText());
  heropool_supercash_text->Set(supercash_text->text());
  herotickets_text->Set(std::to_string(gvHeroTickets));
  castlekeys_text->Set(std::to_string(gvCastleKeys));
}

// Uses the same Add methods as ordinary gains, so labels, buttons and quests follow.
void PlayerStats::GetCheatReward() {
  AddSuperCash(5000);
  AddCastleKeys(500);
  AddCash(std::pow(10.0, 51));
}
