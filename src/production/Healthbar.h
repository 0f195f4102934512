#pragma once

#include "platform/engine/Component.h"

class Health;
class Slider;
class SpawnEnemy;

// A monster's health bar. The monster dies when the bar, sliding after a hit, reaches its end.
class Healthbar : public Component {
 public:
  REF(Slider, slider_health);
  REF(SpawnEnemy, spawnEnemy);
  REF(Health, healthScript);

  void HandleHealthChanged(float pct) { Run(ChangeToPct(pct)); }
  void EnemyDestroyed();  // The death animation is over.

 private:
  static constexpr float updateSpeedSeconds = 0.12f;

  void OnEnable() override;
  Routine ChangeToPct(float pct);

  bool monsterIsDead = false;
};
