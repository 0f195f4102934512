/*
 * Runs a monster's life and the hero's attacks on it as a loop. Being shown resets the monster and
 * starts a delayed attack. HeroAttack prepares the damage and starts the animation; when the
 * projectile touches, EnemeyHit applies that damage and attacks again. The loop rests once the
 * health is used up. From there the health bar takes over: when it has run empty it calls
 * StartMonsterDeath, which pays the reward at once, before the death animation is over.
 */
#include "production/Health.h"

#include "managers/HeroEffectTimer.h"
#include "platform/Platform.h"
#include "platform/figures/Particles.h"
#include "production/AnimationEvents.h"
#include "production/FarmHeroDisplay.h"
#include "production/FigureClips.h"
#include "production/Healthbar.h"
#include "production/SpawnEnemy.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"

namespace {

constexpr float kWalkFrom = -50, kWalkTo = -80, kWalkSpeed = 0.1f * kWorldUnit;

// What the skill of a hero makes of her attack.
struct AttackSkill {
  static constexpr int kKill = -1;

  int heroId;
  double factor = 1;
  float chance = 1;
  int reach = 0;  // The first so many monsters, or kKill; 0 is the one attacked.
  float speed = 1;
};
constexpr AttackSkill kAttackSkills[] = {
    {1, 1.5},
    {.heroId = 2, .speed = 1.2f},
    {.heroId = 4, .factor = 1.25, .reach = 4},
    {5, 2, 0.1f},
    {6, 2, 0.2f},
    {7, 2},
    {.heroId = 8, .speed = 1.25f},
    {.heroId = 9, .factor = 1.5, .reach = 4},
    {.heroId = 11, .factor = 2, .reach = 2},
    {12, 2, 0.9f},
    {.heroId = 13, .speed = 1.3f},
    {14, 3, 0.1f},
    {16, 3, 0.2f},
    {.heroId = 18, .speed = 1.35f},
    {.heroId = 20, .chance = 0.1f, .reach = AttackSkill::kKill},
    {.heroId = 21, .factor = 2, .reach = 3},
    {22, 3, 0.3f},
    {.heroId = 23, .factor = 2.5, .reach = 4},
    {.heroId = 24, .factor = 2, .reach = 4},
    {25, 3, 0.6f},
    {.heroId = 28, .reach = 4},
    {29, 5},
    {30, 10},
    {.heroId = 31, .factor = 2.5, .reach = 4},
    {.heroId = 33, .factor = 3, .reach = 4},
    {35, 3, 0.8f},
    {.heroId = 36, .speed = 2},
    {.heroId = 37, .speed = 1.7f},
    {.heroId = 39, .chance = 0.5f, .reach = AttackSkill::kKill},
    {.heroId = 40, .reach = AttackSkill::kKill},
};

constexpr std::pair<int, double> kRewardSkills[] = {{3, 1.1}, {10, 1.2}, {15, 1.3}, {19, 1.5}, {26, 2}, {34, 4}};
constexpr int kStraightToWalletSkill = 38;

// The first row in table order whose effect is running wins, and a row that loses its draw passes
// on to the later ones. With heroes 14 and 29 running, about one attack in ten triples the damage
// and the others multiply it by five. The defaults give a plain hit.
AttackSkill DrawAttack(const HeroEffectTimer& timer) {
  for (const AttackSkill& skill : kAttackSkills) {
    if (timer.effectActive[skill.heroId] && (skill.chance == 1 || Host().random.Value() < skill.chance)) return skill;
  }
  return {};
}

}  // namespace

void Health::OnEnable() {
  // Otherwise a DeactivateRenderer still pending from the last death would make the returned
  // monster invisible again.
  healthbar->spawnEnemy->CancelDelayedCalls();  // The hero may call it back early.
  stopWalking = false;
  monster->visible = true;
  monster->ResetTriggers();
  monster->SetInteger("State", kWalk);
  PlaceAt(kWalkFrom);

  farmID = cave->FarmID();
  currentHealth = maxHealth = Formulas::GetFarmHealth(farmID);
  baseReward = Formulas::GetFarmBaseReward(farmID);
  // Can raise the flag but not lower it, so that a target chosen by the projectile stays one;
  // ClearHero lowers it.
  heroAssigned |= GameState::HeroIndexIn(farmID) > 0;
  ResetUpdateDamage();
  Run(StartHeroAttack());
}

void Health::OnFrame() {
  if (stopWalking || currentHealth <= 0) return;
  if (const float x = monster->node().position.x; x > kWalkTo) return PlaceAt(x - kWalkSpeed * kDeltaTime);
  stopWalking = true;
  monster->SetInteger("State", kIdle);
  monster->SetTrigger("Attack");
}

// It fades in over its first steps.
void Health::PlaceAt(float x) {
  Node& figure = monster->node();
  figure.position.x = x;
  // The opacity is 0.2 at x = -50 and full 2.4 units further on; at -51.5 it is 0.2 + 1.5 / 3 =
  // 0.7.
  figure.alpha = std::min(1.f, 0.2f + (kWalkFrom - x) / 3);
  node().position = {x, 0};
  healthbar->node().position.y = 138 * figure.scale.y;
}

void Health::EnemeyHit() {
  if (node().IsShown()) {
    // Cleared before the loop, which meets this monster too and would hit it twice. The others
    // keep their flag, and with it their prepared damage, for the next hits.
    attackSeveralEnemies = false;
    TakeHit();
    for (int spawn = 0; spawn < GameState::MonstersPerCave(); ++spawn) {
      if (Health& other = cave->Monster(spawn); other.attackSeveralEnemies && other.IsLive()) other.TakeHit();
    }
  }
  // Must follow the hits, because it overwrites the damage they use. After a fatal hit it returns
  // without attacking.
  HeroAttack();
}

void Health::TakeHit() {
  monster->SetTrigger("Spring");
  HitEffect->Play();
  currentHealth += temporarilyDamage;
  // Overkill can make the share hugely negative; the floor keeps it within the range of a float.
  healthbar->HandleHealthChanged(static_cast<float>(std::max(currentHealth / maxHealth, -1e6)));
}

void Health::ModifyHealth(double amount, bool hitSeveralEnemies) {
  temporarilyDamage = amount;
  attackSeveralEnemies |= hitSeveralEnemies;
}

void Health::StartMonsterDeath() {
  monster->SetInteger("State", kDeath);
  DeathEffect->Play();
  EnemyDestroyed();
}

Routine Health::StartHeroAttack() {
  co_await Seconds{0.2f};
  HeroAttack();
}

void Health::HeroAttack() {
  if (currentHealth <= 0 || !heroAssigned || !cave->animationEvents) return;
  const AttackSkill skill = DrawAttack(*cave->heroEffectTimerScript);
  if (skill.reach == AttackSkill::kKill) {
    // Takes exactly what is left, so the share becomes 0, which the health bar already counts as
    // dead.
    temporarilyDamage = -currentHealth;
  } else if (skill.reach == 0 || GameState::gvAreaNumber == 1) {
    // Area 1 ignores the reach but keeps the factor: a damage of 100 with hero 4's skill prepares
    // -125 for this monster alone.
    temporarilyDamage = -Formulas::Capped(damage * skill.factor);
  } else {
    for (int spawn = 0; spawn < skill.reach; ++spawn)
      cave->Monster(spawn).ModifyHealth(-Formulas::Capped(damage * skill.factor), true);
  }
  // A castle factor of 3 adds 5 * 2 * 0.01 = 0.1, so a skill speed of 1.2 becomes 1.3.
  const auto castleBonus = static_cast<float>(5 * (GameState::gvCastleFactorAttackSpeed - 1) * 0.01);
  cave->animationEvents->Attack(heroID, skill.speed + castleBonus);
}

void Health::UpgradeStats(double newDamage, double newMultiplier, int newHeroIndex) {
  damage = newDamage;
  multiplier = newMultiplier;
  heroID = newHeroIndex;
}

void Health::ResetUpdateDamage() {
  const int hero = GameState::HeroIndexIn(cave->FarmID());
  if (hero == 0) return;
  UpgradeStats(Formulas::GetHeroDamage(hero), Formulas::GetHeroMultiplier(hero),
               GameState::Heroes()[hero][HeroColumn::Id]);
}

void Health::ClearHero() {
  heroAssigned = false;
  // With the prepared damage at 0, a shot still under way takes no health.
  damage = multiplier = temporarilyDamage = 0;
}

void Health::EnemyDestroyed() {
  const auto& running = cave->heroEffectTimerScript->effectActive;
  const double reward = Formulas::Capped(baseReward * multiplier);
  if (running[kStraightToWalletSkill]) {
    return The<PlayerStats>()->AddCash(PlayerStats::WithBankMultipliers(Formulas::Round(reward)));
  }
  // Only the first running row counts, so the factors don't multiply: a reward of 300 with heroes
  // 10 and 15 running stores 360.
  const auto skill = std::ranges::find_if(kRewardSkills, [&](const auto& row) { return running[row.first]; });
  double& store = GameState::farmStoreArray[farmID - 1];
  store = Formulas::Capped(store + Formulas::Round(reward * (skill == std::end(kRewardSkills) ? 1 : skill->second)));
}
