#pragma once

#include "platform/engine/Node.h"

class AnimationEvents;
class Health;
class HeroEffect;
class HeroEffectTimer;
class ProjectileAttack;

// Sits on a cave object: shows the hero who stands there and ties her to the cave's monsters.
class FarmHeroDisplay : public Component {
 public:
  REF(Node, ShowFarmHero);  // The stand.
  REF(Node, EnemySpawns);
  REF(Node, UpgradeHero);
  REF(HeroEffect, heroEffect);
  REF(HeroEffectTimer, heroEffectTimerScript);
  // Of the hero's figure, while there is one.
  REF(AnimationEvents, animationEvents);
  REF(ProjectileAttack, projectile);

  int FarmID() const;
  Health& Monster(int spawn) const;  // By the spawn points' present order.

  void FarmAdded();
  // Replaces the figure, hands the monsters her damage and multiplier, and starts the fight. Place her first.
  void ChangeFarmHero(int heroID);
  void UnequipFarmHero();   // Removes the figure and ends the fight.
  void UpdateHeroStats();   // After her level, or anything else that her damage follows from, has changed.
  void GetCurrentFarmID();  // Points the upgrade panel at this cave.
  void ClearFarm();         // Empties and hides the cave, for another area to use.

 private:
  void RemoveFigure();
};
