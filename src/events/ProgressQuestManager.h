#pragma once

#include "platform/engine/Component.h"
#include "state/Tables.h"

class Image;
class Slider;
class Text;
struct Quest;

enum class QuestCounter {
  Quest,
  MidSummons,
  TopSummons,
  Chests,
  ResearchPoints,
  Trainings,
  BoostItems,
  InstantItems,
  CastleBuilds,
  Skills,
  Researches,
  Count = 15
};
enum class EventQuestCounter {
  Quest,
  MidSummons,
  TopSummons,
  Spins,
  Skills,
  HeroLevel,
  Caves,
  ElevatorLevel,
  BankLevel,
  Count = 10
};

// The main and the event quest chain, and their panel.
class ProgressQuestManager : public Component {
 public:
  static inline TableRow<QuestCounter> gvProgressQuests{};
  static inline TableRow<EventQuestCounter> gvEventProgressQuests{};
  // Which counter the current quest asks for. Most are raised only meanwhile.
  static inline bool isBuyHeroQuest3to6StarActive = false, isBuyHeroQuest5to6StarActive = false,
                     isSkillQuestActive = false, isBoostItemQuestActive = false, isInstantItemQuestActive = false,
                     isChestOpened = false, isBuyResearchPointQuestActive = false, isTrainHeroQuestActive = false,
                     isCastleQuestActive = false, isResearchQuestActive = false, isWheelOfFortuneQuestActive = false;

  REF(Text, txtQuestDescription);
  REF(Image, rewardImage);
  REF(Node, gemsRewardImage);     // Gems and event tickets have pictures of their own,
  REF(Node, ticketsRewardImage);  // which let their bursts fly.
  REF(Text, txtBonusAmount);
  REF(Text, txtBonusAmountGems);
  REF(Text, txtEventBonusAmount);
  REF(Slider, loadingBar);
  REF(Text, txtAmount);
  REF(Node, btnClaim);

  void GetQuestStatus();  // Runs at every change of gold, so it touches the panel only when there is news.
  void ClaimReward();

 private:
  void OnLanguageChanged() override;

  static const Quest* SetProgressQuest();
  static const Quest* SetEventQuest();
  void ShowQuest();
  void ShowProgress();

  const Quest* quest_ = nullptr;  // The one shown; null at a chain's end.
  double value_ = 0;
  bool isProgressQuestDone = false;
};
