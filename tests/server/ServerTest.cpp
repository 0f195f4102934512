/*
 * Runs the game's backend client and bare HTTP requests against a live server, checking what is
 * stored, who may reach it, and what follows when a session expires or requests come too fast. The
 * ServerTest cases share one server and its database, so their device identifiers and checks must
 * not depend on an empty one. Cases that need settings start their own server, which lives as long
 * as the test.
 */
#include <gtest/gtest.h>

#include <regex>

#include "../platform/BackendCalls.h"
#include "RealServer.h"
#include "platform/services/RemoteBackend.h"

namespace {

using namespace std::chrono_literals;

UserData Save(const std::string& text, int seconds = 180) {
  return {{"SaveGame", text}, {"TotalPlaytime", std::to_string(seconds)}};
}

// Finds the first string value of `key` in the raw JSON, at whatever depth. The value ends at the
// next quote, escaped or not. A missing key fails the test but does not stop it, and gives an
// empty string.
std::string Field(const HttpAnswer& answer, const std::string& key) {
  std::smatch match;
  EXPECT_TRUE(std::regex_search(answer.body, match, std::regex('"' + key + R"re(":"([^"]*))re"))) << answer.body;
  return match[1];
}

class ServerTest : public testing::Test {
 protected:
  BackendCalls Player(const std::string& id) {
    BackendCalls player(MakeRemoteBackend(server.Url()));
    EXPECT_TRUE(player.Login(id)) << player.report;
    return player;
  }

  // Builds the same account name as the client would, so the answer carries the objectId and
  // sessionToken of the user that Player(id) logs in.
  HttpAnswer BareLogin(const std::string& id) {
    const std::string account = AccountName(LoginKind::Custom, id);
    return server.Ask({"POST", "/users", {}, R"({"authData":{"anonymous":{"id":")" + account + "\"}}}"});
  }

  RealServer& server = RealServer::Shared();
};

TEST_F(ServerTest, ANewRunGetsTheLastUploadBackByteForByte) {
  // Quotes, backslashes, line breaks, `$1` and non-ASCII letters would each show a layer that
  // escapes or substitutes once too often.
  std::string lateGame;
  while (lateGame.size() < 1'000'000) lateGame += "{\"itemArray\":\"[\\n  \\\"Скарб ★ $1 '\\\"]\"}\n";

  auto first = Player("returning");
  EXPECT_EQ(first.Read(), UserData{});
  // Nothing waits for this upload, so the next one follows right behind it, and the later must
  // win.
  first.backend->UpdateUserData(
      Save(lateGame + "older"), [] {}, [](const BackendError&) { FAIL(); });
  EXPECT_TRUE(first.Write(Save(lateGame, 360))) << first.report;
  EXPECT_FALSE(first.Write(Save(std::string(5 << 20, 'x')))) << "above the bound on uploads";
  // A new client has to fetch the save from the server. The refused upload of 5,242,880 bytes must
  // have left it alone. EXPECT_TRUE keeps a megabyte of text out of a failure message.
  EXPECT_TRUE(Player("returning").Read() == Save(lateGame, 360));
}

TEST_F(ServerTest, NobodyElseCanReadWriteOrListAPlayersData) {
  auto victim = Player("victim-device");
  ASSERT_TRUE(victim.Write(Save("treasure")));
  EXPECT_EQ(Player("thief").Read(), UserData{});

  const std::string id = Field(BareLogin("victim-device"), "objectId");
  const HttpAnswer thief = BareLogin("thief");
  const std::string token = Field(thief, "sessionToken");
  const std::string ownRow = "/users/" + Field(thief, "objectId");
  const struct {
    std::string method, path, body = "";
  } attempts[] = {
      {"GET", "/users/" + id},
      {"GET", "/classes/_User/" + id},
      {"PUT", "/users/" + id, R"({"SaveGame":"robbed"})"},
      {"PUT", "/classes/_User/" + id, R"({"SaveGame":"robbed"})"},
      {"DELETE", "/users/" + id},
      {"GET", "/users"},
      {"GET", "/users?count=1&limit=0"},
      {"GET", "/aggregate/_User"},
      {"GET", "/sessions"},
      {"GET", "/schemas"},
      {"GET", "/classes/AttributionEvent"},
      {"POST", "/users", R"({"authData":{"anonymous":{"id":{"$regex":"victim"}}}})"},
      {"PUT", ownRow, R"({"NewField":"x"})"},
      {"POST", "/classes/NewClass", "{}"},
      {"POST", "/roles", R"({"name":"admin","ACL":{}})"},
      {"POST", "/installations", R"({"installationId":"x","deviceType":"android"})"},
      {"POST", "/files/a.txt", "{}"},
  };
  const std::vector<std::string> asThief = {"X-Parse-Session-Token: " + token};
  // Proves that the token works on its own row; otherwise the refusals below could merely mean a
  // bad login.
  ASSERT_EQ(server.Ask({"GET", ownRow, asThief, ""}).status, 200);
  for (const auto& [method, path, body] : attempts) {
    for (const auto& headers : {asThief, std::vector<std::string>{}}) {
      const HttpAnswer answer = server.Ask({method, path, headers, body});
      // 403 / 100 and 404 / 100 are both 4. A 200 fails, and so does a 500, which is no refusal.
      EXPECT_EQ(answer.status / 100, 4) << method << ' ' << path << ": " << answer.body;
    }
  }

  // Parse Server lets any player open further sessions, whatever the class's permissions, but only as themselves.
  const std::string forged = R"({"user":{"__type":"Pointer","className":"_User","objectId":")" + id + "\"}}";
  const std::string forgedToken = Field(server.Ask({"POST", "/sessions", asThief, forged}), "sessionToken");
  EXPECT_EQ(server.Ask({"GET", "/users/" + id, {"X-Parse-Session-Token: " + forgedToken}, ""}).status, 404);

  EXPECT_EQ(victim.Read(), Save("treasure"));
  EXPECT_EQ(server.Log().find("victim-device"), std::string::npos);
  EXPECT_EQ(server.Log().find(token), std::string::npos);
}

TEST_F(ServerTest, EventsAreStored) {
  auto player = Player("reporter");
  player.backend->RecordEvent("tutorial_finish", {{"", ""}, {"session_id", "2"}});
  player.PollUntilIdle();
  // Other tests may have stored events too, so only the newest is fetched.
  const HttpAnswer events = server.AskAsMaster({"GET", "/classes/AttributionEvent?order=-createdAt&limit=1", {}, ""});
  EXPECT_EQ(Field(events, "name"), "tutorial_finish");
  EXPECT_EQ(Field(events, "session_id"), "2");
}

TEST(OwnServerTest, AnExpiredTokenIsReplacedUnnoticed) {
  const RealServer server({"UNDERHOARD_SESSION_SECONDS=2"});
  const auto sessions = [&] { return server.AskAsMaster({"GET", "/classes/_Session", {}, ""}); };
  BackendCalls player(MakeRemoteBackend(server.Url()));
  ASSERT_TRUE(player.Login("sleeper"));
  // This server has one player, so the first token listed is his.
  const std::string oldToken = Field(sessions(), "sessionToken");

  std::this_thread::sleep_for(2100ms);
  EXPECT_TRUE(player.Write(Save("awake"))) << player.report;
  EXPECT_EQ(player.Read(), Save("awake"));
  EXPECT_NE(Field(sessions(), "sessionToken"), oldToken);
  // Two rows in the answer would be joined by `},{`.
  EXPECT_EQ(sessions().body.find("},{"), std::string::npos) << "sessions pile up";
  EXPECT_EQ(server.Log().find(oldToken), std::string::npos);
}

TEST(OwnServerTest, AFloodIsTurnedAway) {
  const RealServer server({"UNDERHOARD_REQUESTS_PER_MINUTE=20"});
  BackendCalls player(MakeRemoteBackend(server.Url()));
  ASSERT_TRUE(player.Login("flooder"));
  // These reads alone use up the limit of 20, whatever the login took, so the next one must be
  // refused.
  for (int i = 0; i < 20; ++i) player.Read();
  EXPECT_EQ(player.Read(), std::nullopt);
  EXPECT_NE(player.report.find("429"), std::string::npos) << player.report;
}

}  // namespace
