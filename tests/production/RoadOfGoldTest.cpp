/*
 * Follows gold from a monster's death through the cave's store, the elevator car and the porters
 * to the wallet. Some tests let heroes earn it and compare sums or rates, others put gold into the
 * stores by hand and wait for it to move. GoldOnTheRoad adds up what has not reached the wallet
 * yet, so wallet and road together can be held against what the kills paid.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "managers/ElvtrEffectTimer.h"
#include "production/BankController.h"
#include "production/ElevatorController.h"
#include "production/FarmHeroDisplay.h"
#include "production/Health.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"
#include "support/Game.h"

namespace {

using State = GameState;

double GoldInCaves() { return std::accumulate(State::farmStoreArray.begin(), State::farmStoreArray.end(), 0.0); }

// Counts the four places where gold can lie on its way: the caves, the car, the store the car
// unloads into, and the porters' loads.
double GoldOnTheRoad() {
  double gold =
      GoldInCaves() + The<ElevatorController>()->elevatorCash + State::OfArea(State::gvStoredElevatorCashArray);
  for (const Node& porter : The<PlayerStats>()->Transporters->Children())
    gold += porter.Get<BankController>().transportationCash;
  return gold;
}

Health& FirstMonster(int cave) { return The<PlayerStats>()->Cave(cave).Get<FarmHeroDisplay>().Monster(0); }

TEST(RoadOfGold, NothingIsLostOrMadeBetweenKillAndWallet) {
  Game game;
  game.Start(Save().Caves(3).Levels(9, 20).Hero(11, 9, 1).Hero(30, 9, 3));
  double earned = 0;
  // Indexed by cave number, so entry 0 is unused.
  std::array<bool, 4> alive{};
  for (int frame = 0; frame < 200 * kFramesPerStep; ++frame) {
    game->Wait(kDeltaTime);
    for (const auto& [cave, hero] : {std::pair{1, 1}, {3, 2}}) {
      // A monster's object is hidden a moment after its death has paid.
      if (std::exchange(alive[cave], FirstMonster(cave).IsLive()) && !alive[cave]) {
        earned += Formulas::Round(Formulas::GetFarmBaseReward(cave) * Formulas::GetHeroMultiplier(hero));
      }
    }
    // Between a death and the hiding of its monster the gold is already on the road but not yet in
    // earned, so frames with a dead monster are not compared.
    if (FirstMonster(1).currentHealth > 0 && FirstMonster(3).currentHealth > 0) {
      ASSERT_EQ(State::gvCash + GoldOnTheRoad(), earned) << "frame " << frame;
    }
  }
  EXPECT_GT(State::gvCash, 10'000);
  EXPECT_EQ(game.Text("cash_text"), Formulas::FormatNumbers(State::gvCash));
  EXPECT_THAT(game->TakeJournal().sounds, testing::Contains(5));
}

TEST(RoadOfGold, NoCaveWithAHeroStalls) {
  for (int area = 1; area <= kMainAreas; ++area) {
    // Blows needed for a kill: many, few, and a single one a thousand million times stronger than
    // needed.
    for (const double hits : {12.0, 2.0, 1e-9}) {
      SCOPED_TRACE(testing::Message() << "area " << area << ", hits " << hits);
      Game game;
      game.Start(Save().Area(area).Caves(1).Hero(6, 1, 1));
      FarmHeroDisplay& cave = The<PlayerStats>()->Cave(1).Get<FarmHeroDisplay>();
      const double damage = Formulas::GetFarmHealth(cave.FarmID()) / hits;
      double& store = State::farmStoreArray[cave.FarmID() - 1];
      for (int kill = 0; kill < 25; ++kill) {
        // Emptied before each kill, so that gold in it can come from a new one alone.
        store = 0;
        ASSERT_TRUE(game.WaitUntil(
            [&] {
              // One monster for each number up to the area's, so three in area 3. Their damage is
              // set again at each check, in place of the hero's own.
              for (int spawn = 0; spawn < area; ++spawn) cave.Monster(spawn).damage = damage;
              return store > 0;
            },
            hits * 0.7 + 4))
            << "kill " << kill;
      }
    }
  }
}

TEST(RoadOfGold, ACaveYieldsAboutWhatTheIdleIncomeReckons) {
  for (const auto& [hero, level] : {std::pair{1, 2}, {6, 1}, {1, 1}}) {
    Game game;
    game.Start(Save().Caves(1).Hero(hero, level, 1));
    // With ten blows or more to a kill, what the last one wastes is less than a tenth of the
    // monster's health.
    ASSERT_GE(Formulas::GetFarmHealth(1) / Formulas::GetHeroDamage(1), 10);
    game->Wait(300);
    // Gold per second over 300 seconds, divided by the reckoned income, must lie between 0.7 and
    // 1.3.
    EXPECT_NEAR((State::gvCash + GoldOnTheRoad()) / 300 / State::gvFarmIdleCash, 1, 0.3);
  }
}

TEST(RoadOfGold, TheCarTakesWhatFitsAndThePorterPaysItWithTheMultipliers) {
  Game game;
  game.Start(Save().Caves(3).Set("NumberOfResets", 2).Set("PremiumDoubleCash", 3));
  State::farmStoreArray = {0, 1000, 50};
  // The car has about 22.3 seconds to come up with its load.
  ASSERT_TRUE(game.WaitUntil([] { return State::gvStoredElevatorCashArray[0] > 0; }, 2 * (6.25 + 4.78) + 0.2));
  EXPECT_EQ(State::gvStoredElevatorCashArray[0], 600);
  // Of the 1050 in the caves the car took 600.
  EXPECT_EQ(GoldInCaves(), 450);
  ASSERT_TRUE(game.WaitUntil([] { return State::gvCash > 0; }, 40));
  // The porter's first load is 456 of the 600, and it pays 456 * 4 * 4 = 7296.
  EXPECT_EQ(State::gvCash, 456 * 4 * 4);
}

TEST(RoadOfGold, ACapacitySkillThatComesAndGoesOverEmptyCavesLeavesTheCarWorking) {
  Game game;
  game.Start(Save().Caves(1));
  game->Wait(4);
  // No hero stands in the cave, so the effect comes and goes while there is nothing to carry; the
  // 100 put in afterwards must still be fetched.
  The<ElvtrEffectTimer>()->elvtrEffect[11] = true;
  game->Wait(3);
  The<ElvtrEffectTimer>()->elvtrEffect[11] = false;
  State::farmStoreArray[0] = 100;
  EXPECT_TRUE(game.WaitUntil([] { return GoldInCaves() == 0; }, 10));
}

}  // namespace
