/*
 * Checks that a phone's login leaves its model and system in the account on a real server, that a
 * desktop's does not, and that a later login replaces them. The game logs in first; then the
 * account's row is read back with a login of the same kind and id.
 */
#include <gtest/gtest.h>

#include <regex>

#include "../platform/BackendCalls.h"
#include "RealServer.h"
#include "platform/services/Device.h"
#include "platform/services/RemoteBackend.h"
#include "state/GameState.h"
#include "support/Game.h"

namespace {

// The account's row, as its owner sees it at a login.
std::string AccountRow(LoginKind kind, const std::string& id) {
  // Logging in with an id that is already known returns its account, and an unknown one would get
  // a new account, so the game's own login has to be confirmed first.
  return RealServer::Shared()
      .Ask({"POST", "/users", {}, R"({"authData":{"anonymous":{"id":")" + AccountName(kind, id) + "\"}}}"})
      .body;
}

// Finds the first text value stored under the key, up to the next quotation mark. A missing key,
// or a value that is not text, gives "(none)".
std::string Field(const std::string& row, const std::string& key) {
  std::smatch match;
  return std::regex_search(row, match, std::regex('"' + key + R"re(":"([^"]*))re")) ? match[1].str() : "(none)";
}

TEST(DeviceNote, APhonesLoginKeepsItsModelAndSystemOnTheServer) {
  const std::string phone = "a-phone-that-tells-of-itself", desktop = "a-desktop-that-does-not";
  for (const PlatformKind platform : {PlatformKind::Android, PlatformKind::Desktop}) {
    Game game;
    game.options.backend = RealServer::Shared().Url();
    game.options.platform = platform;
    game.options.deviceId = platform == PlatformKind::Android ? phone : desktop;
    game.Start();
    game->Wait(3);
    ASSERT_TRUE(GameState::gvBackendLogin);
    if (platform == PlatformKind::Android) {
      const std::string row = AccountRow(LoginKind::AndroidDevice, phone);
      EXPECT_EQ(Field(row, "deviceModel"), Host().device->model);
      EXPECT_EQ(Field(row, "operatingSystem"), Host().device->operatingSystem);
    } else {
      EXPECT_EQ(Field(AccountRow(LoginKind::Custom, desktop), "deviceModel"), "(none)");
    }
  }

  // A later login from a newer system brings the account up to date.
  BackendCalls later(MakeRemoteBackend(RealServer::Shared().Url()));
  // The same id and kind of login lead to the same account, so these values must replace those
  // that the game sent.
  ASSERT_TRUE(later.Login(phone, LoginKind::AndroidDevice, {"Pixel 7", "Android OS 15 / API-35"})) << later.report;
  const std::string row = AccountRow(LoginKind::AndroidDevice, phone);
  EXPECT_EQ(Field(row, "deviceModel") + " " + Field(row, "operatingSystem"), "Pixel 7 Android OS 15 / API-35");
}

}  // namespace
