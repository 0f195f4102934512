/*
 * Prices, shows and sells levels for the hero in the cave gvHeroUpgrdFarmID. ProveUpgradeCosts is
 * the hub: it turns the chosen amount into levelUp and heroUpgradeCosts, sets the button and the
 * signs, and has ShowHeroStats preview the result. It runs when the panel opens or browses, on
 * every step, and once more in UpgradeHeroLvl before gold is taken. Both values are therefore only
 * as fresh as its last run.
 */
#include "heroes/HeroAttributes.h"

#include "events/ProgressQuestManager.h"
#include "heroes/HeroPortrait.h"
#include "heroes/HeroSummary.h"
#include "heroes/HeroTrainingTutorial.h"
#include "heroes/ShowHeroLevel.h"
#include "managers/HeroEffectTimer.h"
#include "platform/Platform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "production/CaveLayout.h"
#include "production/FarmHeroDisplay.h"
#include "shop/AudioManager.h"
#include "shop/ItemSpawner.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"

namespace {

using State = GameState;

constexpr int kTrainingLevel = 200;

Node& CaveOf(int farmID) { return The<PlayerStats>()->Cave(Formulas::CalculateFarmArea(farmID)); }
// Index 0 means an empty cave, so farmID has to be one with a hero. The reference goes to the
// table's own row, and writing to it changes the hero.
HeroRow& HeroIn(int farmID) { return State::Heroes()[State::HeroIndexIn(farmID)]; }

// The factor on the price, 1 when none of the three skills runs. The first running one in this
// order decides; they are not combined.
double Discount(int farmID) {
  const auto& running = CaveOf(farmID).Get<FarmHeroDisplay>().heroEffectTimerScript->effectActive;
  return running[17] ? 0.75 : running[27] ? 0.5 : running[32] ? 0.2f : 1;
}

// Milestones pay half to a hero who was there at the last reset.
int GemsFor(const HeroRow& hero, int gems) {
  return hero[HeroColumn::Index] < State::gvHeroesResetIndex ? gems / 2 : gems;
}

int MilestoneGems(int level, int levelUp) {
  return Formulas::GetUpgradeReward(level + levelUp, Formulas::GetRewardCount(level));
}

}  // namespace

double HeroAttributes::ProveActualUpgradeCosts(int farmID) {
  return Formulas::Discounted(Formulas::GetHeroUpgradeCosts(HeroIn(farmID)[HeroColumn::Level]), Discount(farmID));
}

void HeroAttributes::SetHeroForUpgrade() {
  const int id = HeroIn(gvHeroUpgrdFarmID)[HeroColumn::Id];
  HeroToUpgrade->Show(id);
  ShowTrainingStage(*stage_text, id);
  actualFarmID_text->Set("Cave " + std::to_string(Formulas::CalculateFarmArea(gvHeroUpgrdFarmID)));
  ProveUpgradeCosts(upgradeLvlTxt);
}

// While the panel is open the other caves' signs rest, and its own cave's follows the amount chosen.
void HeroAttributes::OnDisable() { playerStats->CheckHeroUpgrades(); }

// Max has the skill's discount on its first level only. No amount goes past the highest level that gold can buy.
void HeroAttributes::ProveUpgradeCosts(std::string lvlUp) {
  upgradeLvlTxt = std::move(lvlUp);
  const bool isMax = upgradeLvlTxt == "Max";
  // std::stoi throws on text that is no number, so Max is kept away from it.
  const int level = HeroIn(gvHeroUpgrdFarmID)[HeroColumn::Level], wanted = isMax ? 0 : std::stoi(upgradeLvlTxt);
  const double discount = Discount(gvHeroUpgrdFarmID);
  heroUpgradeCosts = 0;
  // Adds up one level's price after the other. With 100 gold and undiscounted prices of 30, 40 and
  // 50, Max stops at the sum of 120 and keeps two levels for 70. A fixed amount runs to its count
  // whether or not the gold covers it, unless a price is not payable.
  for (levelUp = 0;; ++levelUp) {
    const double price = Formulas::GetHeroUpgradeCosts(level + levelUp);
    const double sum =
        Formulas::Capped(heroUpgradeCosts + Formulas::Discounted(price, isMax && levelUp > 0 ? 1 : discount));
    if ((isMax ? !Formulas::Affords(State::Gold(), sum) : levelUp == wanted) || !Formulas::IsPayable(price)) break;
    heroUpgradeCosts = sum;
  }
  if (isMax) max_level_upgrade_text->Set("Upgrade " + std::to_string(levelUp));
  hero_upgrade_costs->Set(Formulas::FormatNumbers(heroUpgradeCosts));
  // Zero levels cost 0, which would pass as affordable, so levelUp is checked as well.
  const bool isAffordable = levelUp > 0 && Formulas::Affords(State::Gold(), heroUpgradeCosts);
  btnHeroUpgrade->interactable = isAffordable;
  overviewUpgrdSign->SetActive(isAffordable);
  CaveOf(gvHeroUpgrdFarmID).Child(CaveChild::HeroLevel).Get<ShowHeroLevel>().UpgradeSign->SetActive(isAffordable);
  ShowHeroStats();
}

void HeroAttributes::ShowHeroStats() {
  const HeroRow& hero = HeroIn(gvHeroUpgrdFarmID);
  const int row = hero[HeroColumn::Index], level = hero[HeroColumn::Level];
  const auto show = [](Text& now, Text& gain, double before, double after, const char* unit = "") {
    before = Formulas::Capped(before), after = Formulas::Capped(after);
    now.Set(Formulas::FormatNumbers(before) + unit);
    gain.Set("+" + Formulas::FormatNumbers(after - before) + unit);
  };
  const double damage = Formulas::GetHeroDamage(row), nextDamage = Formulas::GetHeroDamage(row, levelUp);
  show(*hero_damage, *hero_next_damage, damage, nextDamage);
  // The attack speed does not grow with the level: one hit each half second, hence twice the
  // damage per second below.
  show(*hero_attack_speed, *hero_next_attack_speed, 0.5, 0.5);
  show(*hero_total_damage, *hero_next_total_damage, 2 * damage, 2 * nextDamage, " /s");
  show(*hero_multiplier, *hero_next_multiplier, Formulas::GetHeroMultiplier(row),
       Formulas::GetHeroMultiplier(row, levelUp));

  hero_level->Set(Tr("heroLv") + " " + std::to_string(level));
  hero_next_reward_level->Set("Lv. " + std::to_string(Formulas::GetNextRewardLevel(level)));
  sliderCurrentLvlBar->SetValue(Formulas::MilestoneShare(level, level));
  sliderNextLvlBar->SetValue(Formulas::MilestoneShare(level, level + levelUp));
  // The label shows no less than 10, or 5 where GemsFor halves it; UpgradeHeroLvl pays without
  // that floor.
  level_reward_amount_text->Set("+" + std::to_string(GemsFor(hero, std::max(MilestoneGems(level, levelUp), 10))));
}

void HeroAttributes::UpgradeHeroLvl() {
  ProveUpgradeCosts(upgradeLvlTxt);
  if (levelUp == 0 || !Formulas::Affords(State::Gold(), heroUpgradeCosts)) return;
  HeroRow& hero = HeroIn(gvHeroUpgrdFarmID);
  // Reckoned before the level is raised, as levelUp is added to the old level here.
  const int gems = GemsFor(hero, MilestoneGems(hero[HeroColumn::Level], levelUp));
  hero[HeroColumn::Level] += levelUp;
  // Has to run before AddCash, whose new pricing overwrites the levelUp that is counted here.
  CountLevels(hero);
  playerStats->AddCash(-heroUpgradeCosts);  // Which prices the same amount anew.
  playerStats->GetFarmIdleCash();
  Node& cave = CaveOf(gvHeroUpgrdFarmID);
  cave.Get<FarmHeroDisplay>().UpdateHeroStats();
  cave.Child(CaveChild::HeroLevel).Get<ShowHeroLevel>().NewHeroInFarm();
  HeroToUpgrade->Show(hero[HeroColumn::Id]);
  The<AudioManager>()->PlaySound(Sound::LevelUp);
  if (gems == 0) return;
  playerStats->AddSuperCash(gems);
  itemSpawner->GetUpgrdDiamondsAnimation();
}

// For the missions, the achievements, the event's quests and the barrack.
void HeroAttributes::CountLevels(HeroRow& hero) {
  const int level = hero[HeroColumn::Level];
  if (State::IsEventArea()) {
    int& highest = ProgressQuestManager::gvEventProgressQuests[EventQuestCounter::HeroLevel];
    highest = std::max(highest, level);
    return;
  }
  if (!State::gvDailyHeroUpgrade && State::gvDailyUpgradedHeroLvl <= 4) {
    // Keeps the best single hero of the day, not the sum: 3 levels for one and 2 for another give
    // 3.
    State::gvDailyUpgradedHeroLvl = std::max(State::gvDailyUpgradedHeroLvl, hero[HeroColumn::LevelsToday] += levelUp);
  }
  State::gvHeroLevelCount = std::max(State::gvHeroLevelCount, level);
  playerStats->CheckAchievmentStates();
  if (level < kTrainingLevel) return;
  State::gvIsHeroTrainingUnlocked = true;
  playerStats->ProveHeroTrainingUnlocked();
  if (HeroTrainingTutorial::gvIsHeroTrainingTutorialDone) return;
  node().Hide();
  playerStats->ProveMapTutorial();
}

void HeroAttributes::Browse(int direction) {
  const int caves = State::CavesBought(), from = Formulas::CalculateFarmArea(gvHeroUpgrdFarmID) - 1;
  for (int step = 1; step <= caves; ++step) {
    // Adding caves keeps the sum from going negative: with 4 caves, one step back from cave 1
    // gives (0 + 4 - 1) % 4 + 1 = 4. The last step comes back to the starting cave, so a lone hero
    // is shown again.
    const int farmID = State::FarmIDOf((from + caves + direction * step) % caves + 1);
    if (State::HeroIndexIn(farmID) == 0) continue;
    gvHeroUpgrdFarmID = farmID;
    return SetHeroForUpgrade();
  }
}
