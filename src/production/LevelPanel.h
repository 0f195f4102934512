#pragma once

#include <deque>
#include <string>

#include "platform/engine/Component.h"
#include "state/Tables.h"

class Button;
class Image;
class ItemSpawner;
class PlayerStats;
class Slider;
class Text;

// The body of the elevator's and the bank's panel: it prices an amount of levels, shows what they gain, and sells them.
class LevelPanel : public Component {
  // The labels are named after the twin: "elevator_Load", "next_bank_Load".
  const char* Named(const std::string& prefix, const char* field) {
    return names_.emplace_back(prefix + twin_ + field).c_str();
  }
  const std::string twin_;
  std::deque<std::string> names_;

 public:
  struct Stat {
    Ref<Text> now, gain;
  };

  Ref<Text> level{Named("", "_level")}, next_reward_level{Named("", "_next_reward_level")};
  Ref<Text> update_costs{Named("", "_update_costs")};
  Stat total_transportation = StatNamed("_total_transportation"), Load = StatNamed("_Load");
  Stat movement_speed = StatNamed("_movement_speed"), loading_speed = StatNamed("_loading_speed");
  REF(Text, max_level_update_text);
  REF(Text, level_reward_amount_text);
  REF(Button, btnUpdate);
  REF(Slider, sliderCurrentLvlBar);
  REF(Slider, sliderNextLvlBar);
  REF(Node, UpgradeSign);
  REF(Node, overviewUpgrdSign);
  REF(Image, ManagerToUpgrade);
  REF(ItemSpawner, itemSpawner);

  std::string upgradeLvlTxt = "1";  // Or "10", "100", "Max".

  void ProveUpdateCosts(std::string lvlUp);
  double ProveActualUpgradeCosts() const { return PriceAt(Level()); }  // Of one level.

 protected:
  struct Figures {
    double load;
    float speed, loadingTime;
  };

  explicit LevelPanel(std::string twin) : twin_(std::move(twin)) {}
  Stat StatNamed(const char* field) { return {Ref<Text>(Named("", field)), Ref<Text>(Named("next_", field))}; }
  void BuyLevels();

  virtual int& Level() const = 0;
  virtual double FullPriceAt(int level) const = 0;
  virtual const std::array<bool, 13>& RunningSkills() const = 0;
  virtual const ManagerTable& Managers() const = 0;
  virtual Figures FiguresAt(int level) const = 0;
  virtual double Throughput(const Figures& figures) const = 0;
  virtual std::string SpeedText(float speed) const = 0;
  virtual void ShowOwnTexts(int levelUp) = 0;
  // The new level is stored: count it for missions and quests, and tell whatever follows it.
  virtual void OnLevelsBought(int levelUp) = 0;

  The<PlayerStats> playerStats;

 private:
  void OnEnable() override;
  double PriceAt(int level) const;
  void ShowStats();
  void SetManagerForUpgrade();

  int levelUp = 1;
  double updateCosts = 0;
};
