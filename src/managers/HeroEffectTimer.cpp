/*
 * Tells the shared skill timer which skill a cave's hero has, and counts started skills for the
 * quests. The cave comes from the timer's place in the scene, so the object must stay a child of
 * its cave.
 */
#include "managers/HeroEffectTimer.h"

#include "events/ProgressQuestManager.h"
#include "production/CaveLayout.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"

HeroEffectTimer::HeroEffectTimer() : SkillTimer(GameState::gvHeroSkillArray) {}

HeroEffectTimer& HeroEffectTimer::OfCave(int number) {
  return The<PlayerStats>()->Cave(number).Child(CaveChild::SkillTimer).Get<HeroEffectTimer>();
}

SkillTimer::Skill HeroEffectTimer::FindSkill() const {
  const int index = GameState::HeroIndexIn(GameState::FarmIDOf(node().Parent().Index() + 1));
  // An empty cave gives an empty skill.
  if (index == 0) return {};
  const HeroRow& hero = GameState::Heroes()[index];
  const int id = hero[HeroColumn::Id], stars = StarsOfHero(id);
  // The castle's rooms give every hero the same seconds, so a short cooldown can vanish altogether.
  const auto longer = static_cast<int>(Formulas::CalculateProportion(15, GameState::gvCastleFactorEffectTime - 1, 10));
  const auto sooner =
      static_cast<int>(Formulas::CalculateProportion(540, GameState::gvCastleFactorEffectCooldown - 1, 5));
  // The castle's seconds are added to the effect and taken off the cooldown: 60 seconds with 20
  // off leave 40.
  return {id, hero[HeroColumn::SkillIndex], EffectSeconds(stars) + longer, CooldownSeconds(stars) - sooner,
          "skills/hero-" + std::to_string(id)};
}

void HeroEffectTimer::OnSkillStarted() {
  // Skills started while no skill quest runs are not counted. Otherwise the main or the event
  // counter rises, before the quest status is looked up.
  if (!ProgressQuestManager::isSkillQuestActive) return;
  ++GameState::BySide(ProgressQuestManager::gvProgressQuests[QuestCounter::Skills],
                      ProgressQuestManager::gvEventProgressQuests[EventQuestCounter::Skills]);
  The<ProgressQuestManager>()->GetQuestStatus();
}
