/*
 * Flies the hero's shot at her target and picks the next target. Just the target's collider is
 * switched on, and a contact passes the hit to that monster's Health.
 */
#include "production/ProjectileAttack.h"

#include "platform/figures/Collider.h"
#include "platform/figures/Figure.h"
#include "production/FarmHeroDisplay.h"
#include "production/Health.h"
#include "state/GameState.h"

void ProjectileAttack::NewHeroAssigned(int heroID) {
  constexpr int kAimLower[] = {8, 10, 13, 14, 18};
  height = std::ranges::count(kAimLower, heroID) ? 0.3f + 0.04f : 0.4f - 0.02f;
  node().position = {0, height * kWorldUnit};
  TakeTarget();
}

// The target is always the last spawn point in use.
void ProjectileAttack::TakeTarget() {
  health = cave->Monster(GameState::MonstersPerCave() - 1);
  health->heroAssigned = true;
  health->monster->node().Get<Collider>().SetEnabled(true);
}

void ProjectileAttack::ReleaseTarget() {
  if (health->monster) health->monster->node().Get<Collider>().SetEnabled(false);
}

// Moving the beaten monster's spawn point to the front makes another one the last. Showing that
// one also calls it back if it is still waiting to return.
void ProjectileAttack::ChangeEnemyTarget() {
  ReleaseTarget();
  health->node().Parent().MoveToIndex(0);
  TakeTarget();
  health->node().Show();
  health->HeroAttack();
}

void ProjectileAttack::OnFrame() {
  const float nextX =
      MoveTowards(node().WorldPosition().x, health->monster->node().WorldPosition().x, speed * kDeltaTime);
  // Only x follows the monster; the height stays fixed above the hero's feet.
  node().SetWorldPosition({nextX, node().Parent().WorldPosition().y + height});
  node().alpha = node().position.x > 50 ? 1 : 0;  // Unseen until it has left her hand.
}

void ProjectileAttack::OnContact() {
  health->EnemeyHit();
  node().Hide();
  node().position.x = 0;
  node().alpha = 0;
}
