#pragma once

#include "platform/engine/Component.h"

class FarmHeroDisplay;
class Health;

// A hero's shot, shown between its release and its hit. It also knows which monster she is fighting.
class ProjectileAttack : public Component {
 public:
  REF(FarmHeroDisplay, cave);
  float speed = 10;  // World units a second.

  void NewHeroAssigned(int heroID);
  void ChangeEnemyTarget();
  void OnContact();
  void ReleaseTarget();

 private:
  void OnFrame() override;
  void TakeTarget();

  REF(Health, health);
  float height = 0;  // Above the hero's feet, in world units.
};
