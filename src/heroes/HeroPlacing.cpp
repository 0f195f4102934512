/*
 * Moves heroes between the inventory and the caves. A placement is held twice, as FarmID in the
 * hero's row and as her index in gvFarmHeroListArray, and both Place and TakeOut write the two
 * together. The public methods build on these and call ResortHeroArray once at the end.
 */
#include "heroes/HeroFunctions.h"
#include "heroes/ShowHeroLevel.h"
#include "managers/HeroEffect.h"
#include "production/CaveLayout.h"
#include "production/FarmHeroDisplay.h"
#include "shop/AudioManager.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"

using State = GameState;

// Does not look at who stands in the cave already: the caller empties it first or picks an empty
// one.
void HeroFunctions::Place(int heroIndex, int number) {
  HeroRow& hero = State::Heroes()[heroIndex];
  hero[HeroColumn::FarmID] = State::FarmIDOf(number);
  State::gvFarmHeroListArray[State::FarmIDOf(number) - 1] = heroIndex;
  Node& cave = playerStats->Cave(number);
  cave.Get<FarmHeroDisplay>().ChangeFarmHero(hero[HeroColumn::Id]);
  cave.Child(CaveChild::HeroStand).Get<HeroEffect>().CheckHeroSkill();
  cave.Child(CaveChild::HeroLevel).Get<ShowHeroLevel>().NewHeroInFarm();
}

void HeroFunctions::TakeOut(int number) {
  const int heroIndex = std::exchange(State::gvFarmHeroListArray[State::FarmIDOf(number) - 1], 0);
  if (heroIndex == 0) return;
  State::Heroes()[heroIndex][HeroColumn::FarmID] = 0;
  playerStats->Cave(number).Get<FarmHeroDisplay>().UnequipFarmHero();
}

void HeroFunctions::SetHeroInFarm(int heroIndex) {
  const HeroRow& hero = State::Heroes()[heroIndex];
  // A sold hero or one already in a cave is refused before the current one is taken out.
  if (hero[HeroColumn::Id] == 0 || hero[HeroColumn::FarmID] != 0) return;
  const int cave = Formulas::CalculateFarmArea(gvCurrentFarmID);
  TakeOut(cave);
  Place(heroIndex, cave);
  ResortHeroArray();
  The<AudioManager>()->PlaySound(Sound::HeroPlaced);
}

void HeroFunctions::UnequipHero() {
  TakeOut(Formulas::CalculateFarmArea(gvCurrentFarmID));
  ResortHeroArray();
}

void HeroFunctions::UnequipAllHeroes() {
  for (int cave = 1; cave <= State::CavesBought(); ++cave) TakeOut(cave);
  ResortHeroArray();
}

// The best heroes go into the deepest of the caves that are filled.
void HeroFunctions::EquipAllHeroes() {
  std::vector<int> caves;
  for (int cave = 1; cave <= State::CavesBought() && caves.size() < gvSortedHeroArray.size(); ++cave) {
    if (State::HeroIndexIn(State::FarmIDOf(cave)) == 0) caves.push_back(cave);
  }
  // With caves 2, 4 and 5 empty and heroes enough, the third best goes to 2, the second to 4 and
  // the best to 5. The view must not be rebuilt inside this loop, as its positions would shift.
  for (size_t i = 0; i < caves.size(); ++i) Place(gvSortedHeroArray[caves.size() - 1 - i][HeroColumn::Index], caves[i]);
  ResortHeroArray();
  if (!caves.empty()) The<AudioManager>()->PlaySound(Sound::HeroPlaced);
}
