/*
 * Checks the economy's formulas against fixed numbers, from everyday values to stacked bonuses,
 * the ceiling at DBL_MAX and the text that numbers turn into. The fixture starts a game from a
 * save with six caves and a level 99 hero, and the tests then write straight into the static
 * fields of State, which the formulas read when called. A figure without bonuses must therefore be
 * taken before those fields change.
 */
#include <gmock/gmock.h>

#include <cfloat>

#include "heroes/TrainingsManager.h"
#include "platform/services/Device.h"
#include "state/Formulas.h"
#include "state/GameState.h"
#include "support/Game.h"

namespace {

using State = GameState;

struct Economy : testing::Test {
  Game game;
  void SetUp() override { game.Start(Save().Caves(6).Hero(30, 99)); }
};

TEST_F(Economy, GivesItsTellingValues) {
  // The rows with factors show how a figure is built: damage scales with the hero's level of 99,
  // and the extra level in the next row makes it 100, which also brings another factor of 64. The
  // Round rows send halves to the even neighbour.
  const std::pair<double, double> cases[] = {
      {Formulas::GetFarmHealth(3), 135424},
      {Formulas::GetFarmHealth(31), 1e12},
      {Formulas::GetFarmHealth(151), 10000},
      {Formulas::GetFarmBaseReward(3), 1164},
      {Formulas::GetNewFarmCosts(6), 6722800},
      {Formulas::GetNewFarmCostsSuperCash(29), 631},
      {Formulas::GetNewDemolishCosts(2), 16000 * 7.25e6},
      {Formulas::GetNewDemolishCosts(3), 16000 * 7.25e6 * 11.61e6},
      {Formulas::GetElevatorMaxLoad(2), 708},
      {Formulas::GetBankMaxLoad(2), 538},
      {Formulas::GetElevatorUpdateCosts(2), 325},
      {Formulas::GetBankUpdateCosts(2), 534},
      {Formulas::GetElevatorSpeed(4), 80.5},
      {Formulas::GetHeroUpgradeCosts(3), 135},
      {Formulas::GetNewManagerCosts(2), 200000},
      {Formulas::GetHeroDamage(1), 1728.0 * 2640 * 99},
      {Formulas::GetHeroDamage(1, 1), 1728.0 * 64 * 2640 * 100},
      {Formulas::GetUpgradeReward(100, 3), 10},
      {Formulas::GetUpgradeReward(50, 0), 30},
      {Formulas::GetGoldCountTargetValue(1000), 1e6},
      {Formulas::Round(2.5), 2},
      {Formulas::Round(3.5), 4},
  };
  for (const auto& row : cases) EXPECT_DOUBLE_EQ(row.first, row.second) << "row " << &row - cases;
}

TEST_F(Economy, StacksItsBonusesAndSparesTheEventHeroes) {
  const double plain = Formulas::GetHeroDamage(1);
  State::gvCastleFactorHeroDamage = State::gvCastleFactorDungeonReward = State::gvCastleFactorElevatorSpeed = 3;
  State::gvResearchArray[2] = State::gvResearchArray[3] = State::gvResearchArray[19] = 4;
  State::gvItemCardsArray[0] = State::gvItemCardsArray[1] = {3, 0, 0, 12};
  State::gvNumberOfResets = 1;
  TrainingsManager::gvHeroStageArray[29] = 3;
  // The bonuses do not all multiply: 1.1 * 1.5 * 1.5 + 0.75 is 3.225, so with the factors 4 and 2
  // the damage is 25.8 times the plain one.
  EXPECT_DOUBLE_EQ(Formulas::GetHeroDamage(1), plain * 4 * (1.1 * 1.5 * 1.5 + 0.75) * 2);
  EXPECT_DOUBLE_EQ(Formulas::GetFarmBaseReward(151), 330 * 1.1 * 1.75);
  EXPECT_EQ(Formulas::GetElevatorSpeed(1), 112);

  // The same heroes now stand in area 7 with the bonuses above still set, so damage equal to
  // plain, without tolerance, shows that none of them applies there.
  State::gvEventHeroArray = State::gvHeroArray;
  State::gvAreaNumber = 7;
  EXPECT_EQ(Formulas::GetHeroDamage(1), plain);
  EXPECT_EQ(Formulas::GetElevatorSpeed(1), 80);
}

// Far out every growing figure stops at the largest number, with or without the castle's discounts and bonuses, and a
// price that has reached it buys nothing.
TEST_F(Economy, StopsEveryGrowingFigureAtTheLargestNumber) {
  State::gvCastleFactorElevatorUpgradeCosts = State::gvCastleFactorHeroUpgradeCosts = 4;
  State::gvCastleFactorElevatorLoad = State::gvCastleFactorHeroDamage = 4;
  State::gvItemCardsArray[0] = State::gvItemCardsArray[3] = {6, 0, 0, 0, 0, 0, 40};
  State::gvHeroArray[1][HeroColumn::Level] = 2'000'000'000;
  const int top = Formulas::HighestHeroLevel();
  const double figures[] = {Formulas::GetElevatorMaxLoad(100'000),
                            Formulas::GetElevatorUpdateCosts(100'000),
                            Formulas::GetHeroUpgradeCosts(top),
                            Formulas::GetHeroDamage(1),
                            Formulas::GetHeroMultiplier(1),
                            Formulas::GetNewManagerCosts(1000),
                            Formulas::GetCostsResearchPoints(1e300, 100),
                            Formulas::GetGoldCountTargetValue(DBL_MAX)};
  for (const double& figure : figures) EXPECT_EQ(figure, DBL_MAX) << "row " << &figure - figures;
  // A price at DBL_MAX is refused even to a purse of DBL_MAX, though the two are equal. The
  // highest level is where the upgrade first costs that much; one level below, it can still be
  // paid.
  EXPECT_FALSE(Formulas::Affords(DBL_MAX, Formulas::GetHeroUpgradeCosts(top)));
  EXPECT_TRUE(Formulas::Affords(DBL_MAX, Formulas::GetHeroUpgradeCosts(top - 1)));
  // A share taken off the ceiling would make an unreachable price payable, so it stays whole.
  EXPECT_EQ(Formulas::Discounted(DBL_MAX, 0.2), DBL_MAX);
  State::gvNumberOfResets = 2'000'000'000;
  EXPECT_EQ(Formulas::ResetFactor(), DBL_MAX);
}

TEST_F(Economy, CutsNumbersToTwoDecimalsAndASuffix) {
  // Digits are cut downwards, not rounded: 0.29 * 100 is 28.999999999999996 in binary, hence 0.28,
  // and -1.234 becomes -1.24. After da no further suffix follows, so the number before it grows,
  // first to 1000 and at DBL_MAX into an exponent.
  const std::pair<double, const char*> cases[] = {{0, "0"},
                                                  {0.29, "0.28"},
                                                  {999.999, "999.99"},
                                                  {999999, "999.99k"},
                                                  {1234567, "1.23M"},
                                                  {2.5e18, "2.5ab"},
                                                  {2.001e93, "2ba"},
                                                  {1.000001e252, "1000da"},
                                                  {-5000, "-5000"},
                                                  {-1.234, "-1.24"},
                                                  {DBL_MAX, "1.79769313486232E+59da"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(Formulas::FormatNumbers(number), text);
  Host().device->decimalSeparator = ',';
  EXPECT_EQ(Formulas::FormatFloatNumbers(1500), "1,5k");
}

}  // namespace
