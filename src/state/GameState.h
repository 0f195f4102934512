#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "state/Tables.h"

// The class-wide half of PlayerStats: the state of the game, at the values of a new one. SaveData.cpp says which of it
// is saved.
struct GameState {
  // Play time and the cloud copy.
  static inline int gvPlayTimeSeconds = 0, gvBackendTime = 0;
  static inline std::optional<std::string> gvBackendSaveDataString;
  static inline bool gvBackendLogin = false;
  static inline bool gvBackendDataSaved = false;  // An upload is due.

  static inline int gvAreaNumber = 1;  // 1 to 5 are the main areas, 6 to 10 their event versions.
  static inline int gvCurrentFarmStatId = 0;

  // Wallets and counters.
  static inline double gvCash = 0, gvEventCash = 0, gvSuperCash = 0, gvEventGems = 0;
  static inline int gvCastleKeys = 0, gvHeroTickets = 0, gvFreeEventHeroes = 0;
  static inline int gvEventPoints = 0, gvEventMilestones = 0;
  static inline std::array<int, 4> gvChestArray{};
  static inline int gvResearchPoints = 0;
  static inline double gvResearchCosts = 0;
  static inline int gvHeroesBought = 0, gvHeroesDeleted = 0;
  static inline int gvElvtrManagersBought = 0, gvEventElvtrManagersBought = 0;
  static inline int gvBankManagersBought = 0, gvEventBankManagersBought = 0;

  static inline PerArea<int> gvFarmNumberArray{}, gvNextFarmLockNumberArray{}, gvFarmsDemolishedArray{};
  static inline PerArea<bool> gvDemolishedArray{};  // A demolition is paid, and its gate not yet removed.
  static inline PerArea<int> gvElevatorLevelArray = Filled<kAreas>(1), gvBankLevelArray = Filled<kAreas>(1);
  static inline PerArea<double> gvStoredElevatorCashArray{}, gvIdleCashArray{};
  static inline PerArea<std::string> gvLastSavedDateTimesArray;

  static inline PerCave<int> gvFarmHeroListArray{};  // The row of the cave's hero.
  static inline PerCave<double> farmStoreArray{};

  // The event tables are absent, that is without even their header, until the first event.
  static inline HeroTable gvHeroArray{1}, gvEventHeroArray;
  static inline ManagerTable gvElvtrManagerArray{1}, gvEventElvtrManagerArray;
  static inline ManagerTable gvBankManagerArray{1}, gvEventBankManagerArray;
  static inline SkillTable gvHeroSkillArray{1}, gvElvtrSkillArray{1}, gvBankSkillArray{1};
  static inline bool gvHeroStarsFixed = false;
  static inline std::array<int, kHeroKinds> gvUnlockedHeroes{}, gvUnlockedEventHeroes{};
  static inline std::array<std::array<int, 7>, 4>
      gvItemCardsArray{};  // A set's equipped tier, then its copies by tier.
  static inline std::array<int, 21> gvResearchArray{};

  // Worked out for the area on screen.
  static inline double gvIdleCash = 0, gvFarmIdleCash = 0;
  static inline int gvTransporterNumber = 0;

  // The castle's room levels; 1 is not built.
  static inline int gvCastleFactorIdleCash = 1, gvCastleFactorTransporterSpeed = 1, gvCastleFactorElevatorLoad = 1,
                    gvCastleFactorEffectTime = 1, gvCastleFactorHeroUpgradeCosts = 1,
                    gvCastleFactorElevatorUpgradeCosts = 1, gvCastleFactorTransporterUpgradeCosts = 1,
                    gvCastleFactorEffectCooldown = 1, gvCastleFactorTransporterLoad = 1, gvCastleFactorAttackSpeed = 1,
                    gvCastleFactorDungeonReward = 1, gvCastleFactorHeroDamage = 1, gvCastleFactorElevatorSpeed = 1;
  // In the order of the castle's timer rows.
  static constexpr std::array kCastleFactors{&gvCastleFactorIdleCash,
                                             &gvCastleFactorTransporterSpeed,
                                             &gvCastleFactorElevatorLoad,
                                             &gvCastleFactorEffectTime,
                                             &gvCastleFactorHeroUpgradeCosts,
                                             &gvCastleFactorElevatorUpgradeCosts,
                                             &gvCastleFactorTransporterUpgradeCosts,
                                             &gvCastleFactorEffectCooldown,
                                             &gvCastleFactorTransporterLoad,
                                             &gvCastleFactorAttackSpeed,
                                             &gvCastleFactorDungeonReward,
                                             &gvCastleFactorHeroDamage,
                                             &gvCastleFactorElevatorSpeed};

  // Progress.
  static inline int gvNumberOfResets = 0, gvHeroesResetIndex = 0, gvUnlockedAreas = 0;
  static inline bool gvIsHeroTrainingUnlocked = false;
  static inline std::array<bool, kMainAreas> gvUnlockStateArea{true};  // By area - 1.

  // Today's missions.
  static inline int64_t gvLastDate = 0;
  static inline int gvDailyUpgradedElevatorLvl = 0, gvDailyUpgradedBankLvl = 0, gvDailyUpgradedHeroLvl = 0,
                    gvDailyNumberOfflineCash = 0, gvDailyUsedItems = 0;
  static inline bool gvDailyElevatorUpgrade = false, gvDailyBankUpgrade = false, gvDailyHeroUpgrade = false,
                     gvDailyOfflineUpgrade = false, gvIsDailyItemUsed = false;

  // Achievements; the arrays go by area - 1.
  static inline int gvHeroLevelCount = 0, gvElevatorLevelCount = 0, gvBankLevelCount = 0, gvDifferentHeroes = 0,
                    gvLoginMultipleDaysCount = 0;
  static inline double gvGoldCount = 0, gvGoldRewardCount = 0;
  static inline int gvLoginMultipleDaysRewardCount = 0, gvHeroLevelRewardCount = 0, gvElevatorLevelRewardCount = 0,
                    gvBankLevelRewardCount = 0, gvDifferentHeroesRewardCount = 0, gvAreaRewardCount = 0;
  static inline std::array<int, kMainAreas> gvFarmAreaRewardCount{}, gvAchievmentImagesIndexFarmsArea{};
  static inline std::array<bool, kMainAreas> gvFarmAreaQuestState{};
  static inline int gvAchievmentImagesIndexHeroLevel = 0, gvAchievmentImagesIndexDifferentHeroes = 0;

  // Tutorials.
  static inline bool gvIsTutorialDone = false, gvIsTutorialElevatorStopFinished = false,
                     gvIsTutorialTransporterStopFinished = false, gvIsItemsTutorialDone = false,
                     gvIsCardTutorialDone = false, gvIsEventTutorialDone = false;
  static inline int gvTutorialEventNr = 0, gvSessionID = 0;

  // Shop, videos and rating.
  static inline std::array<bool, 4> gvActiveBundles = Filled<4>(true);
  static inline bool gvIsNoAdsActive = false, gvIsEventStarterBundleBought = false;
  static inline int gvFirstPurchase = 0, gvX2AdsWatched = 0, gvX2EventAdsWatched = 0, gvEventBundleFactor = 0;
  static inline int gvGameRated = 1;  // 1 is not yet asked, 2 asked.

  static inline float gvVolumeSounds = 1, gvVolumeMusic = 0.4f;

  // The area on screen, and its side of the twins.
  static bool IsEventArea() { return gvAreaNumber > kMainAreas; }
  template <class T>
  static T& BySide(T& main, T& event) {
    return IsEventArea() ? event : main;
  }
  static double& Gold() { return BySide(gvCash, gvEventCash); }
  static double& Gems() { return BySide(gvSuperCash, gvEventGems); }
  static HeroTable& Heroes() { return BySide(gvHeroArray, gvEventHeroArray); }
  template <class T>
  static T& OfArea(PerArea<T>& values) {
    return values[gvAreaNumber - 1];
  }
  static int CavesBought() { return OfArea(gvFarmNumberArray); }
  static int MonstersPerCave() { return IsEventArea() ? kMainAreas : gvAreaNumber; }
  static int FarmIDOf(int cave) { return (gvAreaNumber - 1) * kCavesPerArea + cave; }  // Caves count from 1.
  static int HeroIndexIn(int farmID) { return gvFarmHeroListArray[farmID - 1]; }       // 0 for an empty cave.
};
