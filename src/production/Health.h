#pragma once

#include "platform/engine/Component.h"

class FarmHeroDisplay;
class Figure;
class Healthbar;
class Particles;

// One monster's life, from its walking in to its reward, and the hero's attacks on it. Its object is shown while the
// monster lives.
class Health : public Component {
 public:
  REF(FarmHeroDisplay, cave);
  REF(Healthbar, healthbar);
  REF(Figure, monster);
  REF(Particles, HitEffect);
  REF(Particles, DeathEffect);

  double maxHealth = 100, currentHealth = 0;
  bool heroAssigned = false;
  bool attackSeveralEnemies = false;  // It takes its prepared damage at every hit in the cave.
  double damage = 0, multiplier = 0;  // The hero's.
  int heroID = 0;

  // The monster's side.
  void EnemeyHit();
  void ModifyHealth(double amount, bool hitSeveralEnemies);
  void StartMonsterDeath();

  // The hero's side.
  void NewHeroIsAssigned() { Run(StartHeroAttack()); }
  void HeroAttack();
  void UpgradeStats(double newDamage, double newMultiplier, int newHeroIndex);
  void ResetUpdateDamage();  // Takes the figures of the cave's hero, if there is one, from her row.
  void ClearHero();

 private:
  void OnEnable() override;
  void OnFrame() override;
  void PlaceAt(float x);
  void TakeHit();
  Routine StartHeroAttack();
  void EnemyDestroyed();

  int farmID = 0;
  double baseReward = 0;
  double temporarilyDamage = 0;  // What the next hit adds to the health.
  bool stopWalking = false;
};
