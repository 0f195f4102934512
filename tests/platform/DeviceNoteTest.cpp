/*
 * Checks what becomes of a phone's model and system at login. The first test starts the whole game
 * for each platform and reads the embedded backend's table afterwards. The second drives the
 * remote backend, which sends them in a request of its own after the login, and shows that the
 * outcome of that request changes nothing for the player.
 */
#include <gmock/gmock.h>

#include "BackendCalls.h"
#include "FakeServer.h"
#include "platform/services/Device.h"
#include "platform/services/RemoteBackend.h"
#include "platform/storage/Database.h"
#include "state/GameState.h"
#include "support/Game.h"

namespace {

using namespace std::chrono_literals;

// What the embedded backend keeps of the devices that logged in.
std::vector<std::string> Accounts(const std::filesystem::path& file) {
  std::vector<std::string> rows;
  // The query sets no order, so a comparison with more than one expected row would need one.
  Database(file).Run("SELECT account, device_model, operating_system FROM accounts", {}, [&](auto row) {
    rows.push_back(std::string(row[0]) + " | " + std::string(row[1]) + " | " + std::string(row[2]));
  });
  return rows;
}

TEST(DeviceNote, APhonesLoginKeepsItsModelAndSystemWithTheAccount) {
  const struct {
    PlatformKind platform;
    const char* account;  // None for a desktop, whose login tells nothing of it.
  } cases[] = {{PlatformKind::Android, "android:the-device-of-a-test"},
               {PlatformKind::Ios, "ios:the-device-of-a-test"},
               {PlatformKind::Desktop, nullptr}};
  for (const auto& [platform, account] : cases) {
    SCOPED_TRACE(account ? account : "desktop");
    Game game;
    game.options.platform = platform;
    game.Start();
    const Device& device = *Host().device;
    // Without this, empty fields on both sides would pass the comparison below.
    EXPECT_FALSE(device.model.empty() || device.operatingSystem.empty());
    const std::vector<std::string> expected = {std::string(account ? account : "") + " | " + device.model + " | " +
                                               device.operatingSystem};
    EXPECT_EQ(Accounts(game.options.data / "backend.db"), account ? expected : std::vector<std::string>{});
    // Holds for the desktop too, although its login leaves no row in the table.
    EXPECT_TRUE(GameState::gvBackendLogin);
  }
}

TEST(DeviceNote, AServerThatWillNotTakeTheNoteStillLogsThePhoneIn) {
  const auto welcome = FakeServer::Http(200, R"({"objectId":"u1","sessionToken":"r:secret"})");
  const DeviceInfo phone{"Pixel 7", "Android OS 14 / API-34"};
  const struct {
    const char* name;
    FakeServer::Answer note;
  } cases[] = {{"taken", FakeServer::Http(200, R"({"updatedAt":"2027-03-02T12:00:00.000Z"})")},
               {"refused", FakeServer::Http(400, R"({"code":105,"error":"invalid field"})")},
               {"nonsense", FakeServer::Http(200, "<html></html>")}};
  for (const auto& [name, note] : cases) {
    SCOPED_TRACE(name);
    // The answers serve the login, the note and the read, in that order.
    FakeServer server({welcome, note, FakeServer::Http(200, R"({"objectId":"u1","SaveGame":"{}"})")});
    BackendCalls calls(MakeRemoteBackend(server.url));
    EXPECT_TRUE(calls.Login("a-phone", LoginKind::AndroidDevice, phone)) << calls.report;
    EXPECT_EQ(calls.Read(), (UserData{{"SaveGame", "{}"}}));
    // Exactly three, whatever the note's answer was: a refused or senseless one is neither sent
    // again nor a cause for a new login.
    EXPECT_EQ(server.requests, 3);
  }
  // A note that is never answered holds up neither the login nor what comes after it.
  FakeServer silent({welcome, {.bytes = "HTTP/1.1 200 -\r\n", .thenForever = "X-Wait: 1\r\n", .pause = 50ms}});
  // A header line arrives every 50 ms, so the connection never falls quiet; only the limit of 300
  // ms on the whole request, after about six lines, can end it.
  BackendCalls calls(MakeRemoteBackend(silent.url, 300ms));
  bool isLoggedIn = false, isNoteUnderWay = false;
  calls.backend->Login(
      LoginKind::AndroidDevice, "a-phone",
      [&] {
        isLoggedIn = true;
        // Asked inside the callback, because by the time PollUntilIdle returns the note has been
        // given up and the backend is idle.
        isNoteUnderWay = calls.backend->Busy();
      },
      [](const BackendError&) { FAIL(); }, phone);
  calls.PollUntilIdle();
  EXPECT_TRUE(isLoggedIn && isNoteUnderWay);
  FakeServer server({welcome});
  // This login passes no device details, so the login itself is the only request.
  EXPECT_TRUE(BackendCalls(MakeRemoteBackend(server.url)).Login("a-desktop"));
  EXPECT_EQ(server.requests, 1);
}

}  // namespace
