#include <gmock/gmock.h>

#include <fstream>

#include "events/EventTimer.h"
#include "platform/services/AdNetwork.h"
#include "platform/ui/Screen.h"
#include "progression/ItemBonus.h"
#include "shop/VideoScript.h"
#include "state/PlayerStats.h"
#include "support/Game.h"

namespace {

using testing::ElementsAre;

std::vector<std::string> Lines(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

TEST(Video, PaysOnceAtItsEndAndWaitsWhileTheWindowIsAway) {
  Game game;
  game.Start(Save());
  for (const bool enabled : {false, true, false, true}) The<VideoScript>()->SetEnabled(enabled);
  game.Tap({"OpenVideoBoost", "WatchAd:1"});
  game->Wait(4.5);
  Host().SetPaused(true);
  game->Wait(3);
  EXPECT_EQ(game.TopScreen(), "Video");
  EXPECT_EQ(ItemBonus::gvAdBoostTimer, 0);
  Host().SetPaused(false);
  game->Wait(0.6);
  EXPECT_EQ(game.TopScreen(), "VideoBoost");
  EXPECT_NEAR(ItemBonus::gvAdBoostTimer, 7199, 1);
  EXPECT_THAT(Host().adNetwork->calls(), ElementsAre("Initialise", "SetDataProcessingOptions LDU 1 1000"));
}

TEST(Attribution, WritesItsPairsInOrderToAFileOfBoundedSize) {
  Game game;
  game.Start(Save().Area(2).Caves(3).Area(1).Caves(12));
  const std::filesystem::path file = game.options.data / "attribution.jsonl";
  EventTimer::gvBigEvent = true;
  The<PlayerStats>()->StartedLteEvent("X");
  The<PlayerStats>()->TutorialFinishEvent(2);
  EXPECT_THAT(Lines(file), ElementsAre(R"({"name":"started_lte","values":{"lte_name":"X_long","level":"15"}})",
                                       R"({"name":"tutorial_finish","values":{"":"","session_id":"2"}})"));

  for (int event = 0; event < 3000; ++event) The<PlayerStats>()->RvFinishEvent(std::to_string(event));
  EXPECT_LE(std::filesystem::file_size(file), AttributionLog::kMostBytes);
  EXPECT_THAT(Lines(file), testing::Each(testing::StartsWith(R"({"name":"rv_finish")")));
  EXPECT_THAT(Lines(file).back(), testing::HasSubstr("2999"));
}

}  // namespace
