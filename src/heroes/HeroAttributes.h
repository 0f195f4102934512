/*
 * Declares the upgrade panel, which keeps the chosen amount as text and works out the levels and
 * the price from it again whenever it is refreshed.
 */
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "state/Tables.h"

class Button;
class HeroPortrait;
class ItemSpawner;
class PlayerStats;
class Slider;
class Text;

// The panel that sells a cave hero's levels.
class HeroAttributes : public Component {
 public:
  // A farm ID, not a cave number. It has to name a cave with a hero before the panel is enabled,
  // because OnEnable reads it at once.
  static inline int gvHeroUpgrdFarmID = 0;  // The cave whose hero it shows.

  REF(Text, hero_level);
  REF(Text, hero_next_reward_level);
  REF(Text, hero_damage);
  REF(Text, hero_next_damage);
  REF(Text, hero_attack_speed);
  REF(Text, hero_next_attack_speed);
  REF(Text, hero_total_damage);
  REF(Text, hero_next_total_damage);
  REF(Text, hero_multiplier);
  REF(Text, hero_next_multiplier);
  REF(Text, hero_upgrade_costs);
  REF(Text, max_level_upgrade_text);
  REF(Text, level_reward_amount_text);
  REF(Text, actualFarmID_text);
  REF(Text, stage_text);
  REF(Button, btnHeroUpgrade);
  REF(Node, overviewUpgrdSign);
  REF(Slider, sliderCurrentLvlBar);
  REF(Slider, sliderNextLvlBar);
  REF(HeroPortrait, HeroToUpgrade);
  REF(ItemSpawner, itemSpawner);

  std::string upgradeLvlTxt = "1";  // Or "10", "100", "Max".

  // Static, so that a price can be had without the panel; it leaves levelUp and heroUpgradeCosts
  // alone.
  static double ProveActualUpgradeCosts(int farmID);  // Of one level for that cave's hero.
  void ProveUpgradeCosts(std::string lvlUp);
  void UpgradeHeroLvl();
  void ShowNextFarmHero() { Browse(1); }
  void ShowPreviousFarmHero() { Browse(-1); }

 private:
  void OnEnable() override { SetHeroForUpgrade(); }
  void OnDisable() override;
  void OnStep() override { ProveUpgradeCosts(upgradeLvlTxt); }  // A skill's discount may have run out.
  void SetHeroForUpgrade();
  void ShowHeroStats();
  void CountLevels(HeroRow& hero);
  void Browse(int direction);

  The<PlayerStats> playerStats;
  // The levels that were priced last, which can be fewer than asked for, and 0 when Max finds
  // nothing affordable.
  int levelUp = 1;
  double heroUpgradeCosts = 0;
};
