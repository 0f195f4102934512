/*
 * Brings a monster down again and again, and times in frames how long its figure lies there and
 * when the monster is back with full health.
 */
#include <gmock/gmock.h>

#include "platform/figures/Figure.h"
#include "production/FarmHeroDisplay.h"
#include "production/Health.h"
#include "state/PlayerStats.h"
#include "support/Game.h"

namespace {

// From the end of its death, in frames: when the fallen figure vanishes, and when it walks in again.
struct Afterlife {
  // -1 stands for not seen yet, and is what a time keeps if the watch ends too early.
  int vanishes = -1, returns = -1;
};

Afterlife Watch(Game& game, Health& monster) {
  EXPECT_TRUE(game.WaitUntil(
      [&] {
        // Set anew at each check, a third of full health fells it in a few blows.
        monster.damage = monster.maxHealth / 3;
        return !monster.node().IsShown();
      },
      20));
  // The monster's node is hidden first, while its figure is still drawn.
  EXPECT_TRUE(monster.monster->visible);
  Afterlife seen;
  for (int frame = 1; frame <= 2 * kFramesPerStep && seen.returns < 0; ++frame) {
    game->Wait(kDeltaTime);
    if (seen.vanishes < 0 && !monster.monster->visible) seen.vanishes = frame;
    if (monster.node().IsShown()) seen.returns = frame;
  }
  return seen;
}

TEST(Monsters, AFallenOneVanishesBeforeItsReturnAndComesBackWhole) {
  Game game;
  game.Start(Save().Caves(1).Hero(30, 40, 1));
  Health& monster = The<PlayerStats>()->Cave(1).Get<FarmHeroDisplay>().Monster(0);
  for (int death = 0; death < 3; ++death) {
    const Afterlife seen = Watch(game, monster);
    // That is about 0.59 seconds, give or take a frame and a half.
    EXPECT_NEAR(seen.vanishes * kDeltaTime, 1 / 1.7, 1.5 * kDeltaTime);
    EXPECT_NEAR(seen.returns * kDeltaTime, 1, 1.5 * kDeltaTime);
    EXPECT_TRUE(monster.monster->visible);
    EXPECT_EQ(monster.currentHealth, monster.maxHealth);
  }
}

}  // namespace
