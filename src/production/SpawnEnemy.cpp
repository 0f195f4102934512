#include "production/SpawnEnemy.h"

#include "platform/figures/Collider.h"
#include "production/AreaLook.h"
#include "production/CaveLayout.h"
#include "production/FigureClips.h"
#include "production/Health.h"
#include "production/Healthbar.h"

void SpawnEnemy::AddNewMonster(int monsterIndex) {
  node().Instantiate("monster", [&](Node& monster) {
    monster.scale = Vec2{1, 1} * (GameState::MonstersPerCave() <= 2 ? 0.82f : 0.64f);
    Figure& figure = monster.Add<Figure>(area_look::Monster(monsterIndex), MonsterClips());
    figure.On("AfterMonsterDeath", [this] { health->healthbar->EnemyDestroyed(); });
    // Solid only while it is the hero's target, so that her shots pass the others.
    monster.Add<Collider>(Rect{{-30, 0}, {30, 130}}).SetEnabled(false);
    health->monster = figure;
  });
  health->node().Show();
}

void SpawnEnemy::RemoveMonster() {
  CancelDelayedCalls();
  health->ClearHero();
  health->attackSeveralEnemies = false;
  health->node().Hide();
  node().Hide().DiscardChildren(static_cast<int>(SpawnChild::Monster));
}

// The fallen monster lies a while before it vanishes, and walks in again at the end.
void SpawnEnemy::WaitForSpawn(float spawnTime) {
  CancelDelayedCalls();
  After(spawnTime / 1.7f, [this] { DeactivateRenderer(); });
  After(spawnTime, [this] { health->node().Show(); });
}

void SpawnEnemy::DeactivateRenderer() {
  health->monster->visible = false;
  health->monster->SetInteger("State", kWalk);
}
