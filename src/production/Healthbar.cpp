/*
 * Slides the bar towards each new share of health and turns its reaching zero into the monster's
 * death. The end of the death animation then hides the monster and orders its return.
 */
#include "production/Healthbar.h"

#include "platform/ui/Slider.h"
#include "production/FarmHeroDisplay.h"
#include "production/Health.h"
#include "production/ProjectileAttack.h"
#include "production/SpawnEnemy.h"
#include "state/GameState.h"

void Healthbar::OnEnable() {
  monsterIsDead = false;
  node().alpha = 1;
  slider_health->SetValue(1);
}

Routine Healthbar::ChangeToPct(float pct) {
  Health& health = *healthScript;
  const float start = slider_health->value();
  // Only the hero's own target sends her on to the next monster; those hit alongside it still
  // carry the flag.
  if (pct <= 0 && !health.attackSeveralEnemies && health.heroAssigned && GameState::gvAreaNumber >= 2) {
    co_await Seconds{0.1f};
    if (health.heroAssigned && health.cave->projectile) health.cave->projectile->ChangeEnemyTarget();
  }
  for (float elapsed = 0; elapsed < updateSpeedSeconds;) {
    elapsed += kDeltaTime;
    slider_health->SetValue(Lerp(start, pct, elapsed / updateSpeedSeconds));
    // Slides may overlap when hits come quickly, so the exchange lets just one of them start the
    // death.
    if (slider_health->value() <= 0 && !std::exchange(monsterIsDead, true)) {
      node().alpha = 0;
      health.StartMonsterDeath();
    }
    co_await NextFrame{};
  }
}

void Healthbar::EnemyDestroyed() {
  healthScript->node().Hide();
  healthScript->attackSeveralEnemies = false;
  spawnEnemy->WaitForSpawn(1);
}
