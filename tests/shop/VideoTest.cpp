/*
 * Checks that rewarded videos pay exactly when they should and that attribution events reach the
 * journal and the log file. A table describes how to set up each placement and recognise its
 * reward, and one test runs it against every way a video can end. The others cover pausing, the
 * calls to the ad network, and the order and size of the log.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "events/EventTimer.h"
#include "heroes/HeroFunctions.h"
#include "platform/engine/Stage.h"
#include "platform/services/AdNetwork.h"
#include "platform/ui/Screen.h"
#include "production/DemolishTimer.h"
#include "progression/CastleTimer.h"
#include "progression/ItemBonus.h"
#include "shop/VideoScript.h"
#include "state/PlayerStats.h"
#include "support/Game.h"

namespace {

using testing::ElementsAre;

// A file that cannot be opened gives no lines, so a missing log fails the comparison instead of
// throwing.
std::vector<std::string> Lines(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

// `prepare` runs after the game has started and before the video is asked for. `isPaid` runs once,
// after the video, and may itself tap or wait to bring the reward to light.
struct Placement {
  int adNr;
  std::vector<std::string> reported;  // To the attribution service.
  std::function<bool(Game&)> isPaid;
  std::function<void(Game&)> prepare = [](Game&) {};
};

std::vector<Placement> AllPlacements() {
  const auto once = [](const char* placement) { return std::vector<std::string>{placement}; };
  std::vector<Placement> all{
      {1, once("boost_x2"), [](Game&) { return ItemBonus::gvAdBoostTimer > 0; }},
      {2, once("boost_x100"), [](Game&) { return ItemBonus::gvBoostTimerX100 > 0; }},
      {3, once("offlineCash_x2"),
       [](Game& game) {
         // The doubled button can be tapped only once the video has paid, so it is tested before
         // the tap.
         if (!game->CanTap("GetOfflineCashX2")) return false;
         game->Tap("GetOfflineCashX2");
         return true;
       },
       [](Game& game) { game.Restart(600); }},
      {4, once("free_demolishFarm"), [](Game&) { return DemolishTimer::gvDemolishDurationArray[0] == 0; },
       [](Game& game) { game->Tap("DemolishFarmLock"); }},
      {18, once("daily_hero"),
       [](Game& game) { return game.WaitUntil([] { return GameState::gvHeroArray.size() == 3; }, 4); }},
      {19, once("free_Chest"), [](Game& game) { return game.IsOpen("ChestOpening"); }},
      {20, std::vector<std::string>{}, [](Game& game) { return game.Shows("Bonus received!"); },
       [](Game&) { ScreenNamed("RandomBonus").Show(); }},
      {21, once("roulette_Spin"),
       [](Game& game) { return game.WaitUntil([&] { return game.IsOpen("WheelReward"); }, 10); },
       [](Game&) {
         The<PlayerStats>()->BeginFarmEvent();
         The<HeroFunctions>()->ClearAreaFarms(6);
         ScreenNamed("Wheel").Show();
       }}};
  // Rooms 0 to 12 are placements 5 to 17, which fill the gap between 4 and 18 above.
  for (int room = 0; room < 13; ++room) {
    // A reference into the static array, since the lambdas run long after this loop and must see
    // the row itself, not a copy.
    CastleTimerRow& build = CastleTimer::gvCastleTimerArray[room];
    all.push_back({5 + room, once("skip_Castleroom"), [&build](Game&) { return build[CastleTimerColumn::End] == 0; },
                   [&build](Game&) {
                     build = {Now() + kHour, 2};
                   }});
  }
  return all;
}

TEST(Video, EveryPlacementPaysForAWholeVideoOrAdFreeAndForNothingElse) {
  const struct {
    const char* name;
    VideoSupply supply;
    bool adFree, closesEarly, pays;
  } ways[] = {{"watched", VideoSupply::Ready, false, false, true},
              {"ad-free", VideoSupply::None, true, false, true},
              {"closed", VideoSupply::Ready, false, true, false},
              {"missing", VideoSupply::None, false, false, false},
              {"failed", VideoSupply::Fail, false, false, false}};
  for (const Placement& placement : AllPlacements()) {
    for (const auto& way : ways) {
      SCOPED_TRACE(std::to_string(placement.adNr) + " " + way.name);
      Game game;
      // The supply has to be set before Start, so that the game comes up with it.
      game.options.videos = way.supply;
      game.Start(Save()
                     .Caves(4)
                     .Hero(11, 5, 1)
                     .Set("Cash", 1e6)
                     .Set("isChestVideoAvailable", true)
                     .Set("isNoAdsActive", way.adFree));
      placement.prepare(game);
      The<PlayerStats>()->WatchAd(placement.adNr);
      // A player without ads is paid although no video opens, and a missing or failed one opens
      // nothing either.
      EXPECT_EQ(game.IsOpen("Video"), way.supply == VideoSupply::Ready);
      if (way.closesEarly) game->Tap("Close");
      // Outlasts the video, which is still running after 4.5 seconds and over after 5.1, as the
      // next test shows.
      if (!way.adFree) game->Wait(5.5);

      EXPECT_FALSE(game.IsOpen("Video"));
      EXPECT_EQ(placement.isPaid(game), way.pays);
      std::vector<std::string> reported;
      for (auto& event : game->TakeJournal().events) reported.push_back(event.values["placement"]);
      // An unpaid video reports nothing. Placement 20 reports nothing even when it pays.
      EXPECT_EQ(reported, way.pays ? placement.reported : std::vector<std::string>{});
    }
  }
}

TEST(Video, PaysOnceAtItsEndAndWaitsWhileTheWindowIsAway) {
  Game game;
  game.Start(Save());
  // Switching on a second time must not initialise the network again; the list of calls at the end
  // shows one Initialise.
  for (const bool enabled : {false, true, false, true}) The<VideoScript>()->SetEnabled(enabled);
  game.Tap({"OpenVideoBoost", "WatchAd:1"});
  game->Wait(4.5);
  // The 3 seconds away do not count. If they did, 4.5 + 3 = 7.5 would have ended the video and
  // paid.
  Host().SetPaused(true);
  game->Wait(3);
  EXPECT_EQ(game.TopScreen(), "Video");
  EXPECT_EQ(ItemBonus::gvAdBoostTimer, 0);
  Host().SetPaused(false);
  game->Wait(0.6);
  EXPECT_EQ(game.TopScreen(), "VideoBoost");
  // Two hours are 7200 seconds, less the moment since the payment. Paying twice would show about
  // 14400.
  EXPECT_NEAR(ItemBonus::gvAdBoostTimer, 7199, 1);
  EXPECT_THAT(Host().adNetwork->calls(), ElementsAre("Initialise", "SetDataProcessingOptions LDU 1 1000"));
}

TEST(Attribution, WritesItsPairsInOrderToAFileOfBoundedSize) {
  Game game;
  // The level reported below is the sum over both areas: 3 + 12 = 15.
  game.Start(Save().Area(2).Caves(3).Area(1).Caves(12));
  const std::filesystem::path file = game.options.data / "attribution.jsonl";
  EventTimer::gvBigEvent = true;
  The<PlayerStats>()->StartedLteEvent("X");
  The<PlayerStats>()->TutorialFinishEvent(2);
  EXPECT_THAT(Lines(file), ElementsAre(R"({"name":"started_lte","values":{"lte_name":"X_long","level":"15"}})",
                                       R"({"name":"tutorial_finish","values":{"":"","session_id":"2"}})"));

  // Enough events to overrun the bound. The oldest lines must go, among them the two checked
  // above, while those left stay whole and the newest, 2999, comes last.
  for (int event = 0; event < 3000; ++event) The<PlayerStats>()->RvFinishEvent(std::to_string(event));
  EXPECT_LE(std::filesystem::file_size(file), AttributionLog::kMostBytes);
  EXPECT_THAT(Lines(file), testing::Each(testing::StartsWith(R"({"name":"rv_finish")")));
  EXPECT_THAT(Lines(file).back(), testing::HasSubstr("2999"));
}

}  // namespace
