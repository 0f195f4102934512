/*
 * Checks how a save moves between a data folder and the server. Each call of the two helpers plays
 * one short game under a device name, and the gems serve as the mark that tells which copy was
 * loaded. The calls build on one another, as the server keeps what an earlier one uploaded.
 */
#include <gmock/gmock.h>

#include "platform/FakeServer.h"
#include "platform/storage/Preferences.h"
#include "server/RealServer.h"
#include "state/GameState.h"
#include "support/Game.h"

namespace {

// Plays from a save to just past its next upload, on a data folder of its own.
void PlayElsewhere(const std::string& device, int playTime, int gems) {
  Game game;
  game.options.backend = RealServer::Shared().Url();
  game.options.deviceId = device;
  game.Start(Save().Set("playTimeSeconds", playTime).Set("SuperCash", gems));
  game->Wait(5);
}

double GemsAtStart(const std::string& url, const std::string& device, const std::optional<Save>& local = {}) {
  Game game;
  game.options.backend = url;
  game.options.deviceId = device;
  // Without a save the folder is empty, so what gems there are can only come from the server.
  local ? game.Start(*local) : game.Start();
  game->Wait(3);
  return GameState::gvSuperCash;
}

TEST(CloudGame, AWipedFolderGetsItBackAndTheLongerCopyWins) {
  const std::string url = RealServer::Shared().Url(), device = "the-device-of-a-travelling-player";
  PlayElsewhere(device, 358, 77);
  EXPECT_EQ(GemsAtStart(url, device), 77);
  EXPECT_EQ(GemsAtStart(url, "the-device-of-somebody-else-again"), 0);
  EXPECT_EQ(GemsAtStart(url, device, Save().Set("playTimeSeconds", 178).Set("SuperCash", 5)), 77);
  // The server's copy has played about 360 seconds: it beats the 178 above and loses to 538. The
  // 538 copy is then uploaded in its turn, so the empty folder below finds 6.
  EXPECT_EQ(GemsAtStart(url, device, Save().Set("playTimeSeconds", 538).Set("SuperCash", 6)), 6);
  EXPECT_EQ(GemsAtStart(url, device), 6);
}

TEST(CloudGame, PlaysOnWhenTheServerIsDownOrTalksNonsense) {
  const Save local = Save().Set("playTimeSeconds", 178).Set("SuperCash", 5);
  // A good status with a body that breaks off in the middle of the JSON.
  const FakeServer garbled({FakeServer::Http(200, "{\"SaveGame\":")});
  EXPECT_EQ(GemsAtStart(garbled.url, "a-device", local), 5);
  EXPECT_EQ(GemsAtStart("http://127.0.0.1:1/parse", "a-device", local), 5);
}

}  // namespace
