#pragma once

#include <algorithm>
#include <cfloat>
#include <string>

// The numbers of the economy. They follow from the game state alone; a level of 0 means that of the area on screen.
struct Formulas {
  static double Round(double value);  // A half goes to the even neighbour.

  // Every amount that grows stops at the largest number instead of running over, and so never turns infinite.
  static double Capped(double amount) { return std::clamp(amount, -DBL_MAX, DBL_MAX); }
  // A price that has reached the largest number is beyond what gold can pay: the level it buys is not for sale.
  static bool IsPayable(double price) { return price < DBL_MAX; }
  static bool Affords(double wallet, double price) { return IsPayable(price) && wallet >= price; }
  static double Discounted(double price, double factor) { return IsPayable(price) ? price * factor : price; }
  static int HighestHeroLevel();  // The first from which no gold buys a further one.
  static double ResetFactor();    // 2 to the power of the resets, which doubles the main areas' income and damage.

  static int CalculateResearchProportionValue(int researchFactor);
  static double CalculateProportion(double basicValue, int proportionFactor, int targetValue);
  static double CalculateItemCardProportion(double basicValue, int activeCard, int cardSet);

  static int CalculateFarmArea(int farmID);  // The cave's number in its area.
  static double GetFarmHealth(int farmID);
  static double GetFarmBaseReward(int farmID);
  static double GetNewFarmCosts(int farmsBougth);
  static double GetNewFarmCostsSuperCash(int farmsBougth);
  static double GetNewDemolishCosts(int farmlock);

  static double GetElevatorMaxLoad(int elevatorLvl);
  static float GetElevatorSpeed(int elevatorLvl);
  static float GetElevatorLoadingSpeed() { return 4.78f; }
  static double GetElevatorUpdateCosts(int nextElevatorLvl);

  static double GetBankMaxLoad(int bankLvl);
  static float GetBankSpeed(int bankLvl);
  static float GetBankLoadingSpeed() { return 4.78f; }
  static int GetBankTransporters(int bankLvl);
  static double GetBankUpdateCosts(int nextBankLvl);

  static double GetHeroDamage(int heroIndex, int statNextLevel = 0, float effectValue = 1);
  static double GetHeroMultiplier(int heroIndex, int statNextLevel = 0, double effectValue = 1);
  static double GetHeroUpgradeCosts(int nextHeroLvl);
  static double GetNewManagerCosts(int managersBought);

  static int GetRewardCount(int level);
  static int GetUpgradeReward(int currentLevel, int rewardCount);
  static int GetNextRewardLevel(int level);
  static int GetLastRewardLevel(int level);
  static float MilestoneShare(int level, int shownLevel);  // Of the way between the milestones round `level`.

  static int GetFarmAreaQuestTargetValue(int farmCount);
  static int GetLoginMultipleDaysTargetValue(int value);
  static int GetLevelCountTargetValue(int startValue, int rewardValue, int actualValue);
  static double GetGoldCountTargetValue(double value);
  static double GetCostsResearchPoints(double baseCosts, int researchPoints);

  // "1.5k", "23.07M", "4.2aa"
  static std::string FormatNumbers(double number);
  static std::string FormatFloatNumbers(float number);
};

// factor × 1000^thousands, the way in which the economy's large constants are given.
double Thousands(double factor, int thousands);
