#pragma once

#include <vector>

#include "events/Reward.h"
#include "platform/engine/Component.h"

class Image;
class ItemSpawner;
class Text;

// The five daily missions, their bonus and the twelve achievement series: says what is due, and pays it.
class AchievmentManager : public Component {
 public:
  enum class Achievment {
    DailyElevatorUpgrade,
    DailyBankUpgrade,
    DailyHeroUpgrade,
    DailyOfflineUpgrade,
    DailyUsedItem,
    FarmArea1Upgrade,
    FarmArea2Upgrade,
    FarmArea3Upgrade,
    FarmArea4Upgrade,
    FarmArea5Upgrade,
    LoginMultipleDays,
    HeroLevelAchievment,
    ElevatorLevelAchievment,
    BankLevelAchievment,
    GoldAchievment,
    CollectHeroesAchievment,
    AreaAchievment,
    DailyQuestCompletion,
  };

  // How far it is to the milestone that is paid next.
  struct Progress {
    double value, milestone;
    bool isAchieved = false;  // Collected today, or a series that has ended.
    bool isDue = !isAchieved && value >= milestone;
  };

  static inline bool gvAreDailyQuestsCompleted = false;

  static std::string_view NameOf(Achievment achievment);
  static Progress ProgressOf(Achievment achievment);
  static Reward RewardOf(Achievment achievment);

  void OpenQuestCongratulationMask(Achievment achievment);
  void ShowSigns();  // Of what is due: on the main screen and on the two tabs.

  REF(Node, AchievmentCollectableSign);
  std::vector<Ref<Node>> TabDailyMissionsSign, TabAchievmentsSign;  // Each of the two screens has both tabs.

  REF(Node, congratulationMask);
  REF(Image, rewardImage);
  REF(Node, AchievedGems);  // Shown for gems in place of rewardImage.
  REF(Text, AmountGems);
  REF(Text, rewardDescription);
  REF(ItemSpawner, diamondsAnim);

 private:
  static void Collect(Achievment achievment);
};

using Achievment = AchievmentManager::Achievment;
