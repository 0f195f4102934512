// Every amount, from the first coin to the largest number, reads as a number and fits its box; and a restart keeps
// all that play reached. With UNDERHOARD_SHOTS=FOLDER it leaves a picture of each screen at each magnitude there.

#include <gmock/gmock.h>

#include <cfloat>

#include "platform/storage/Localization.h"
#include "platform/storage/Preferences.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"
#include "state/SaveData.h"
#include "support/Game.h"

namespace {

using State = GameState;
using testing::ContainsRegex;
using testing::Not;

constexpr double kMagnitudes[] = {0, 1, 1e15, 1e100, 1e300, DBL_MAX};

// The screens that show gold, income, damage and prices, with the taps that open them and those that close them.
struct Visit {
  std::vector<std::string> open, close;
};
const Visit kVisits[] = {
    {{}, {}},
    {{"OpenHeroUpgrade", "ProveUpgradeCosts:Max"}, {"Close"}},
    {{"OpenHeroUpgrade", "ProveUpgradeCosts:100"}, {"Close"}},
    {{"OpenCaveHeroes"}, {"Close"}},
    {{"OpenOverview"}, {"Close"}},
    {{"OpenElevator", "ProveUpdateCosts:Max"}, {"Close"}},
    {{"OpenBank", "ProveUpdateCosts:10"}, {"Close"}},
    {{"OpenMap", "OpenResetTower"}, {"Close", "Close"}},
    {{"OpenCaveInfo"}, {"Close"}},
    {{"OpenItems"}, {"Close"}},
    {{"OpenShop"}, {"Close"}},
    {{"OpenX100Boost"}, {"Close"}},
    {{"OpenMap"}, {"Close"}},
};

// The level at which a price that starts at `base` and grows by 16 % a level comes to about `amount`, or the last one
// that is for sale.
int LevelPricedAt(double base, double amount) {
  const double level = 1 + std::ceil(std::log(amount / base) / std::log(1.16));
  return static_cast<int>(std::clamp(level, 1.0, Formulas::HighestHeroLevel() - 1.0));
}

// Gold, prices and damage of about `amount`; at the largest number everything that grows has reached it.
Save AtMagnitude(double amount) {
  const int resets = amount == DBL_MAX ? 1100 : static_cast<int>(std::max(0.0, std::log2(amount / 440)));
  return Save()
      .Caves(2)
      .Hero(1, LevelPricedAt(100, amount), 1)
      .Hero(2, 1, 2)
      .Levels(LevelPricedAt(280, amount), LevelPricedAt(460, amount))
      .Set("NumberOfResets", resets)
      .Set("Cash", amount)
      .Set("GoldCount", std::max(amount, 1e17))
      .Set("SuperCash", amount);
}

void ExpectNumbersThatFit(Game& game, const std::string& where) {
  for (const Player::SeenText& label : game->Texts()) {
    EXPECT_THAT(label.text, Not(ContainsRegex("inf|nan"))) << where << " " << label.name;
    EXPECT_FALSE(label.overflow) << where << " " << label.name << " overflows: " << label.text;
  }
}

// The screen on top, checked, and pictured where asked.
void Look(Game& game, double amount) {
  static int shot = 0;
  const std::string screen = game.TopScreen();
  ExpectNumbersThatFit(game, screen);
  if (const char* folder = std::getenv("UNDERHOARD_SHOTS")) {
    const long power = amount > 0 ? std::lround(std::log10(amount)) : -1;
    game->Shot(std::filesystem::path(folder) /
               (std::to_string(power) + "-" + std::to_string(++shot) + "-" + screen + ".png"));
  }
}

TEST(Magnitudes, EveryAmountReadsAsANumberAndFitsItsBox) {
  for (const double amount : kMagnitudes) {
    SCOPED_TRACE(amount);
    Game game;
    game.Start(AtMagnitude(amount));
    game->Wait(30);
    for (const double figure :
         {State::gvCash, State::gvIdleCash, Formulas::GetHeroDamage(1), Formulas::GetHeroDamage(1, 100),
          Formulas::GetHeroUpgradeCosts(Formulas::HighestHeroLevel()), Formulas::GetElevatorMaxLoad(0),
          Formulas::GetBankUpdateCosts(State::gvBankLevelArray[0])}) {
      EXPECT_TRUE(std::isfinite(figure)) << figure;
    }
    for (const Visit& visit : kVisits) {
      for (const std::string& tap : visit.open) game->Tap(tap);
      game->Wait(0.5);
      Look(game, amount);
      for (const std::string& tap : visit.close) game->Tap(tap);
    }
    game.Restart(4 * kHour);  // And what was earned meanwhile.
    ASSERT_TRUE(game.IsOpen("Offline"));
    Look(game, amount);
  }
}

// At the edge of the tower a minute of levelling takes the hero as far as gold can buy, and a restart keeps it all.
TEST(Magnitudes, ASaveAtTheResetEdgeLevelsAndRestartsWithAllItReached) {
  Game game;
  game.Start(Save().Caves(1).Hero(1, 1, 1).Set("NumberOfResets", 940).Set("GoldCount", DBL_MAX).Set("Cash", 1e300));
  game.Tap({"OpenMap", "OpenResetTower"});
  while (game->CanTap("SetReset")) game.Tap({"SetReset"});
  EXPECT_EQ(game.Text("resetAboutTxt"), Tr("resetBeyondCounting"));
  const int edge = State::gvNumberOfResets;
  game.Tap({"Close", "Close"});
  game.Tap({"OpenHeroUpgrade", "ProveUpgradeCosts:Max"});
  for (int second = 0; second < 60; ++second) {
    if (game->CanTap("UpgradeHeroLvl")) game.Tap({"UpgradeHeroLvl"});
    The<PlayerStats>()->AddCash(DBL_MAX);
    game->Wait(1);
    ExpectNumbersThatFit(game, "levelling");
  }
  const HeroRow hero = State::gvHeroArray[1];
  EXPECT_EQ(hero[HeroColumn::Level], Formulas::HighestHeroLevel());
  EXPECT_FALSE(game->CanTap("UpgradeHeroLvl"));
  EXPECT_EQ(game.Text("hero_next_damage"), "+0");
  const double damage = Formulas::GetHeroDamage(1), income = State::gvIdleCash;
  EXPECT_TRUE(Formulas::IsPayable(damage));

  game.Restart();
  EXPECT_EQ(State::gvNumberOfResets, edge);
  EXPECT_EQ(State::gvHeroArray[1][HeroColumn::Level], hero[HeroColumn::Level]);
  EXPECT_EQ(Formulas::GetHeroDamage(1), damage);
  EXPECT_EQ(State::gvIdleCash, income);
  EXPECT_GE(State::gvCash, 1e307);
  ExpectNumbersThatFit(game, "after the restart");
}

// Levels past 3000 and gold far past 1e300 are what play writes; they come back exactly.
TEST(Magnitudes, ARecordOfHighLevelsAndGoldLoadsBackExactly) {
  Game game;
  game.Start(
      Save().Caves(1).Hero(1, 2995, 1).Hero(3, 4100).Levels(3500, 3200).Set("Cash", 5e305).Set("GoldCount", 5e305));
  EXPECT_EQ(State::gvCash, 5e305);
  game.Tap({"OpenHeroUpgrade", "ProveUpgradeCosts:10", "UpgradeHeroLvl", "Close"});
  ASSERT_EQ(State::gvHeroArray[1][HeroColumn::Level], 3005);
  for (int restart = 0; restart < 2; ++restart) {
    const double gold = State::gvCash;
    game.Restart();
    EXPECT_EQ(State::gvHeroArray[1][HeroColumn::Level], 3005);
    EXPECT_EQ(State::gvHeroArray[2][HeroColumn::Level], 4100);
    EXPECT_EQ(State::gvElevatorLevelArray[0], 3500);
    EXPECT_EQ(State::gvBankLevelArray[0], 3200);
    EXPECT_GE(State::gvCash, gold);
  }
  // With nothing to earn it, the gold itself comes back to the last digit.
  Game idle;
  idle.Start(Save().Hero(1, 4100).Set("Cash", 1e305).Set("SuperCash", 1.2345678901234567e300));
  idle.Restart();
  EXPECT_EQ(State::gvCash, 1e305);
  EXPECT_EQ(State::gvSuperCash, 1.2345678901234567e300);
  EXPECT_EQ(State::gvHeroArray[1][HeroColumn::Level], 4100);
}

// Only what play cannot write is repaired: an amount below 0 and a count beyond an int. (A number beyond the largest
// one makes the record unreadable, and it is set aside.)
TEST(Magnitudes, ARecordIsRepairedOnlyWherePlayCannotHaveWrittenIt) {
  const std::string record = Save().Hero(1, 7).Set("Cash", 7.5).Set("SuperCash", 8.5).Set("NumberOfResets", 12).Text();
  const auto edited = [&](const std::string& from, const std::string& to) {
    std::string text = record;
    return text.replace(text.find(from), from.size(), to);
  };
  struct Case {
    std::string text;
    double cash, gems;
    int resets;
  };
  const Case cases[] = {
      {record, 7.5, 8.5, 12},
      {edited("\"Cash\":7.5", "\"Cash\":1.7976931348623157e308"), DBL_MAX, 8.5, 12},
      {edited("\"Cash\":7.5", "\"Cash\":-1.7976931348623157e308"), 0, 8.5, 12},
      {edited("\"SuperCash\":8.5", "\"SuperCash\":-3"), 7.5, 0, 12},
      {edited("\"NumberOfResets\":12", "\"NumberOfResets\":9e99"), 7.5, 8.5, 2'100'000'000},
  };
  for (const Case& edit : cases) {
    SCOPED_TRACE(edit.text.substr(0, 300));
    Game game;
    game.Open().platform().preferences->Set("GameData", edit.text);
    game.Start();
    EXPECT_EQ(State::gvCash, edit.cash);
    EXPECT_EQ(State::gvSuperCash, edit.gems);
    EXPECT_EQ(State::gvNumberOfResets, edit.resets);
    EXPECT_EQ(State::gvHeroArray[1][HeroColumn::Level], 7);
    ExpectNumbersThatFit(game, "Main");
  }
}

}  // namespace
