/*
 * Adds heroes to the roster, sells them and keeps the sorted inventory in step with it. The grants
 * end in AppendHero, which writes the row and its skill entry and rebuilds the view; they differ
 * in the side they pick and in whether the hero counts as bought.
 */
#include "heroes/HeroFunctions.h"

#include "heroes/OpenFarmInventory.h"
#include "heroes/ShowHeroLevel.h"
#include "platform/engine/Restartable.h"
#include "production/CaveLayout.h"
#include "production/FarmHeroDisplay.h"
#include "state/PlayerStats.h"

namespace {

using State = GameState;

constexpr int kGemsForASale = 5;

const Restartable unsaved{HeroFunctions::gvCurrentFarmID, HeroFunctions::gvSortedHeroArray};

}  // namespace

HeroTable HeroFunctions::CreateInventoryHeroes(const HeroTable& heroes) {
  HeroTable view;
  // Id 0 marks the filler row and sold heroes. The rows are copies, but their Index still leads
  // back to the table.
  std::ranges::copy_if(heroes, std::back_inserter(view),
                       [](const HeroRow& hero) { return hero[HeroColumn::Id] != 0 && hero[HeroColumn::FarmID] < 1; });
  SortArray(view, HeroColumn::Stars);
  return view;
}

void HeroFunctions::RebuildInventory() {
  gvSortedHeroArray = CreateInventoryHeroes(State::Heroes());
  The<OpenFarmInventory>()->Refresh();
}

void HeroFunctions::ResortHeroArray() {
  RebuildInventory();
  playerStats->GetFarmIdleCash();
  playerStats->CheckAllUpgrades();
}

void HeroFunctions::ResetNewHeroValues() {
  for (int number = 1; number <= State::CavesBought(); ++number) {
    playerStats->Cave(number).Get<FarmHeroDisplay>().UpdateHeroStats();
    playerStats->Cave(number).Child(CaveChild::HeroLevel).Get<ShowHeroLevel>().NewHeroInFarm();
  }
}

void HeroFunctions::SellAndDeleteHero(int heroIndex) {
  HeroRow& hero = State::Heroes()[heroIndex];
  if (hero[HeroColumn::Id] == 0 || hero[HeroColumn::FarmID] != 0) return;
  // The row stays, emptied, because heroes are addressed by position and removing one would shift
  // those behind it. The zero id also turns away a second sale.
  hero[HeroColumn::Id] = 0;
  ++State::gvHeroesDeleted;
  RebuildInventory();
  playerStats->AddSuperCash(kGemsForASale);
}

void HeroFunctions::AppendHero(int heroID, bool toEventSide) {
  HeroTable& heroes = toEventSide ? State::gvEventHeroArray : State::gvHeroArray;
  // Row 0 is a filler, so that index 0 can stand for no hero; the first real hero gets index 1.
  if (heroes.empty()) heroes.emplace_back();
  (toEventSide ? State::gvUnlockedEventHeroes : State::gvUnlockedHeroes)[heroID - 1] = 1;
  playerStats->GetNumberOfDifferentHeroes();
  heroes.push_back({heroID, 1, StarsOfHero(heroID), 0, 0, static_cast<int>(heroes.size()),
                    static_cast<int>(State::gvHeroSkillArray.size()), 0});
  // Follows the push, which took the size from before as the hero's skill index.
  State::gvHeroSkillArray.emplace_back();
  RebuildInventory();
}

void HeroFunctions::GetPremiumHero(int heroID) {
  AppendHero(heroID, State::IsEventArea());
  ++State::gvHeroesBought;
}

void HeroFunctions::GetEventRewardHero(int nextRewardHeroId) {
  AppendHero(nextRewardHeroId, false);
  ++State::gvHeroesBought;
}

void HeroFunctions::GetEventRouletteHero(int rewardHeroId) { AppendHero(rewardHeroId, true); }
