/*
 * Keeps a cave's hero figure and its monsters in step. Placing a hero builds the figure, passes
 * her damage to the monsters and then starts the fight; removing her undoes this. The hero is
 * looked up by farm ID, which follows from the cave's place among its siblings.
 */
#include "production/FarmHeroDisplay.h"

#include "heroes/HeroAttributes.h"
#include "managers/HeroEffect.h"
#include "production/CaveLayout.h"
#include "production/Health.h"
#include "production/HeroFigure.h"
#include "production/ProjectileAttack.h"
#include "production/SpawnEnemy.h"
#include "state/GameState.h"

int FarmHeroDisplay::FarmID() const { return GameState::FarmIDOf(node().Index() + 1); }

Health& FarmHeroDisplay::Monster(int spawn) const { return *EnemySpawns->Child(spawn).Get<SpawnEnemy>().health; }

void FarmHeroDisplay::FarmAdded() {
  const int hero = GameState::HeroIndexIn(FarmID());
  hero > 0 ? ChangeFarmHero(GameState::Heroes()[hero][HeroColumn::Id]) : UnequipFarmHero();
}

void FarmHeroDisplay::ChangeFarmHero(int heroID) {
  RemoveFigure();
  // RemoveFigure has cleared projectile, so the new one must be set through *this before the next
  // line uses it.
  ShowFarmHero->Instantiate("hero", [&](Node& figure) { BuildHeroFigure(figure, heroID, *this); });
  projectile->NewHeroAssigned(heroID);
  // The damage has to be known before the loop sets the monsters going.
  UpdateHeroStats();
  for (int spawn = 0; spawn < GameState::MonstersPerCave(); ++spawn) {
    Monster(spawn).heroAssigned = true;
    Monster(spawn).NewHeroIsAssigned();
  }
  ShowFarmHero->Child(StandChild::EmptySign).Hide();
  // Before a gate the overlay is the ledge under it and has to stay.
  if (!IsBeforeGate(node().Index() + 1)) node().Child(CaveChild::Overlay).Hide();
  UpgradeHero->Show();
}

void FarmHeroDisplay::UnequipFarmHero() {
  RemoveFigure();
  for (int spawn = 0; spawn < EnemySpawns->ChildCount(); ++spawn) Monster(spawn).ClearHero();
  ShowFarmHero->Child(StandChild::EmptySign).Show();
  UpgradeHero->Hide();
  heroEffect->HideSkill();
}

void FarmHeroDisplay::UpdateHeroStats() {
  for (int spawn = 0; spawn < GameState::MonstersPerCave(); ++spawn) Monster(spawn).ResetUpdateDamage();
}

void FarmHeroDisplay::GetCurrentFarmID() { HeroAttributes::gvHeroUpgrdFarmID = FarmID(); }

void FarmHeroDisplay::ClearFarm() {
  UnequipFarmHero();
  std::vector<SpawnEnemy*> spawns(EnemySpawns->ChildCount());
  // Gathered by home place first, because moving the points while walking through the children
  // would change the order being read. They are then put back from place 0 upwards.
  for (Node& point : EnemySpawns->Children()) spawns[point.Get<SpawnEnemy>().place] = &point.Get<SpawnEnemy>();
  for (SpawnEnemy* spawn : spawns) {
    spawn->RemoveMonster();
    spawn->node().MoveToIndex(spawn->place);
  }
  node().Child(CaveChild::End).Hide();
  node().Child(CaveChild::Overlay).Hide();
  node().Hide();
}

void FarmHeroDisplay::RemoveFigure() {
  // The target is let go while the projectile can still be reached.
  if (projectile) projectile->ReleaseTarget();
  projectile.Reset();
  animationEvents.Reset();
  ShowFarmHero->DiscardChildren(static_cast<int>(StandChild::Hero));
}
