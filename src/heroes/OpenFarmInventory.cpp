/*
 * Fills a cave's hero panel from the global hero tables. GetFarmID stores which cave is meant, and
 * Refresh reads that to rebuild the list, choose between the hero's card and the empty one, and
 * set the buttons and the hint arrow. Closing the panel discards the rows.
 */
#include "heroes/OpenFarmInventory.h"

#include "heroes/HeroFunctions.h"
#include "heroes/HeroSummary.h"
#include "platform/Platform.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "state/Formulas.h"
#include "state/GameState.h"

void OpenFarmInventory::GetFarmID(int cave) {
  // Set before the panel shows, because Refresh takes the cave from this global.
  HeroFunctions::gvCurrentFarmID = GameState::FarmIDOf(cave);
  title->Set(Tr("caveHeroesTitle", {std::to_string(cave)}));
  node().Show();
  FarmHeroes->Parent().Get<ScrollView>().ScrollToTop();
}

void OpenFarmInventory::Refresh() {
  if (!IsLive()) return;
  const HeroTable& inventory = HeroFunctions::gvSortedHeroArray;
  FarmHeroes->DiscardChildren();
  for (const HeroRow& hero : inventory) heroObject(*FarmHeroes, hero[HeroColumn::Index]).Show(hero);

  // Index 0 stands for an empty cave, so the card needs an index above 0.
  const int placed = GameState::HeroIndexIn(HeroFunctions::gvCurrentFarmID), caves = GameState::CavesBought();
  AssignedFarmHero->node().SetActive(placed > 0);
  emptyCard->SetActive(placed == 0);
  if (placed > 0) AssignedFarmHero->Show(GameState::Heroes()[placed]);
  onHeroShown(Formulas::CalculateFarmArea(HeroFunctions::gvCurrentFarmID));
  hireHeroBtnObj->SetActive(placed == 0 && inventory.empty());
  btnEquipAll->interactable = !inventory.empty();
  // The hint is for the first area with two or three caves, while this cave is empty and at most
  // one hero is free. Its first child shows when the list is empty, its second when one hero
  // waits.
  softTutorialArrow->SetActive(placed == 0 && inventory.size() <= 1 && GameState::gvAreaNumber == 1 &&
                               (caves == 2 || caves == 3));
  softTutorialArrow->Child(0).SetActive(inventory.empty());
  softTutorialArrow->Child(1).SetActive(!inventory.empty());
}

void OpenFarmInventory::OnDisable() { FarmHeroes->DiscardChildren(); }
