#pragma once

#include "platform/engine/Component.h"

class Health;

// One of a cave's five spawn points: it makes its monster, and brings it back after each death.
class SpawnEnemy : public Component {
 public:
  explicit SpawnEnemy(int place) : place(place) {}

  const int place;  // Among the spawn points, before the fight shuffles them.
  REF(Health, health);

  void AddNewMonster(int monsterIndex);  // Template 1 to 4.
  void RemoveMonster();
  void WaitForSpawn(float spawnTime);

 private:
  void DeactivateRenderer();
};
