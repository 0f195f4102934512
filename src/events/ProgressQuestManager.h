#pragma once

#include "platform/engine/Component.h"
#include "state/Tables.h"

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
  static inline bool isBuyHeroQuest3to6StarActive = false, isBuyHeroQuest5to6StarActive = false,
                     isSkillQuestActive = false, isBoostItemQuestActive = false, isInstantItemQuestActive = false,
                     isChestOpened = false, isBuyResearchPointQuestActive = false, isTrainHeroQuestActive = false,
                     isCastleQuestActive = false, isResearchQuestActive = false, isWheelOfFortuneQuestActive = false;

  void GetQuestStatus();
};
