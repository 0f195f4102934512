/*
 * Walks through the tutorial that explains merging, from the upgrade that triggers it to the
 * moment it counts as done. StartAtLevel199 sets the scene, Follow presses the one button allowed
 * at each step until the guide falls silent, and ComesAgainAfterQuitting checks by a restart that
 * the saved flag agrees with the one in memory.
 */
#include <gmock/gmock.h>

#include "heroes/HeroTrainingTutorial.h"
#include "platform/Platform.h"
#include "support/Game.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

bool IsDone() { return HeroTrainingTutorial::gvIsHeroTrainingTutorialDone; }

// Three spare copies of her kind, and one about to reach level 200, which opens the barrack.
void StartAtLevel199(Game& game) {
  // The flag is saved as false to make the tutorial due, and the single upgrade takes the hero
  // from 199 to 200.
  game.Start(Save()
                 .Caves(1)
                 .Hero(7, 199, 1)
                 .Hero(7)
                 .Hero(7)
                 .Hero(7)
                 .Set("Cash", 1e15)
                 .Set("IsHeroTrainingTutorialDone", false));
  game.Tap({"OpenHeroUpgrade", "UpgradeHeroLvl"});
}

// What the guide says at each step, and the one button that it lets the player press, which is then pressed.
std::vector<std::pair<std::string, std::string>> Follow(Game& game) {
  std::vector<std::pair<std::string, std::string>> steps;
  // The short wait before each look lets the next step appear. The limit of 20 steps ends the loop
  // should the guide never close.
  for (game->Wait(0.3); game.IsOpen("Tutorial") && steps.size() < 20; game->Wait(0.3)) {
    const std::vector<Player::SeenButton> buttons = game->Buttons();
    EXPECT_EQ(buttons.size(), 1);
    // The check above does not stop the test, so at() is needed: with no button at all it throws
    // instead of reading past the end.
    steps.emplace_back(game.Text("tutorial_text"), buttons.at(0).name);
    game->Tap(buttons[0].name);
  }
  return steps;
}

// Restarts the game, so call it last. The offline earnings are collected first because their
// screen comes up after a restart.
bool ComesAgainAfterQuitting(Game& game) {
  game.Restart();
  game->Tap("GetOfflineCash");
  game->Wait(0.3);
  return game.IsOpen("Tutorial");
}

TEST(TrainingTutorial, ExplainsTheMergeAtThePickAndPraisesTheMerge) {
  Game game;
  StartAtLevel199(game);
  EXPECT_THAT(Follow(game),
              ElementsAre(Pair(Tr("tutorialTrainingNews"), "OpenMap"), Pair(Tr("openTrainingTutorial"), "OpenTraining"),
                          Pair(Tr("tutorialTrainingAlbum"), "OpenAlbum"),
                          Pair(Tr("tutorialTrainingPick"), "GetHeroViewId:7"), Pair(Tr("tutorialTraining"), "Next")));
  // Being told about the merge is not enough, nor is the merge itself with its praise. The
  // tutorial is done only when the screen is closed afterwards.
  EXPECT_FALSE(IsDone());
  game->Tap("MergeHeroes");
  EXPECT_THAT(Follow(game), ElementsAre(Pair(Tr("tutorialTrainingDone"), "Next")));
  EXPECT_FALSE(IsDone());
  game->Tap("Close");
  EXPECT_TRUE(IsDone());
  EXPECT_FALSE(ComesAgainAfterQuitting(game));
}

// After the five steps the player leaves without merging. Closing at once or from the reopened
// album finishes the tutorial, while picking the hero again keeps it pending, and it then returns
// after a restart.
TEST(TrainingTutorial, IsDoneOnceTheAlbumIsPutAwayWhileItIsThePicker) {
  const struct {
    std::vector<std::string> taps;
    bool isDone;
  } cases[] = {{{"Close"}, true}, {{"OpenAlbum", "Close"}, true}, {{"OpenAlbum", "GetHeroViewId:7"}, false}};
  for (const auto& [taps, isDone] : cases) {
    SCOPED_TRACE(testing::PrintToString(taps));
    Game game;
    StartAtLevel199(game);
    EXPECT_EQ(Follow(game).size(), 5);
    for (const std::string& tap : taps) game->Tap(tap);
    EXPECT_EQ(IsDone(), isDone);
    EXPECT_FALSE(game.IsOpen("Tutorial"));
    EXPECT_EQ(ComesAgainAfterQuitting(game), !isDone);
  }
}

}  // namespace
