/*
 * Runs the embedded, offline and remote backends through the same requests, mostly by way of
 * BackendCalls. The embedded tests work on a real file in a folder made and removed for each test.
 * The remote ones talk to a FakeServer that plays its listed answers in turn, so the order of a
 * list has to match the order of the backend's requests, including the logins that it makes by
 * itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BackendCalls.h"
#include "FakeServer.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/services/RemoteBackend.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

// The value holds both double quotes and an apostrophe, so a round trip also shows that characters
// with a meaning in JSON and SQL come back unchanged.
const UserData save = {{"SaveGame", R"({"gold":"1'000"})"}, {"TotalPlaytime", "180"}};

class EmbeddedBackendTest : public testing::Test {
 protected:
  EmbeddedBackendTest() { std::filesystem::create_directories(folder); }
  ~EmbeddedBackendTest() override { std::filesystem::remove_all(folder); }

  // The process id keeps test runs that go on at the same time out of each other's folder. It must
  // be declared before file, which is built from it.
  const std::filesystem::path folder = testing::TempDir() + "underhoard-backend-" + std::to_string(getpid());
  const std::filesystem::path file = folder / "backend.db";
};

TEST_F(EmbeddedBackendTest, KeepsEachDevicesDataAcrossRuns) {
  {
    // The inner block destroys this backend before the second one opens the same file, so what the
    // second reads comes from disk.
    BackendCalls first(MakeEmbeddedBackend(file));
    EXPECT_FALSE(first.Write(save)) << "before any login";
    ASSERT_TRUE(first.Login("ada"));
    // A new account reads as empty data, which is a success; std::nullopt would mean that the
    // request failed.
    EXPECT_EQ(first.Read(), UserData{});
    EXPECT_TRUE(first.Write(save));
    // Writes one key only. The last check expects SaveGame from the write before beside the new
    // 360, so a write merges keys and does not replace the whole record.
    EXPECT_TRUE(first.Write({{"TotalPlaytime", "360"}}));
  }
  BackendCalls second(MakeEmbeddedBackend(file));
  second.Login("bob");
  EXPECT_EQ(second.Read(), UserData{});
  // The same id under another kind of login is another account, so it starts empty.
  second.Login("ada", LoginKind::IosDevice);
  EXPECT_EQ(second.Read(), UserData{});
  second.Login("ada");
  EXPECT_EQ(second.Read(), (UserData{{"SaveGame", save.at("SaveGame")}, {"TotalPlaytime", "360"}}));
}

TEST_F(EmbeddedBackendTest, FailsWhileItsFileIsUnusable) {
  std::ofstream(file) << std::string(4096, 'x');
  BackendCalls calls(MakeEmbeddedBackend(file));
  EXPECT_FALSE(calls.Login("ada"));
  EXPECT_EQ(calls.Read(), std::nullopt);
  EXPECT_FALSE(calls.Write(save));
  EXPECT_NE(calls.report, "");

  // With the bad file gone, Write succeeds without another call of Login: the backend has to
  // remember whom the failed login was for and log in by itself.
  std::filesystem::remove(file);
  EXPECT_TRUE(calls.Write(save));
}

TEST(OfflineBackendTest, FailsEachRequestAtTheNextPoll) {
  const auto backend = MakeOfflineBackend();
  int failures = 0;
  // The type is spelled out because the lambda passes itself on by name. The first failure asks
  // again from inside Poll, and that request must wait for the next Poll: failures goes to 1, the
  // backend is still busy, then to 2, and nothing is left.
  const Backend::Failed askAgain = [&](const BackendError&) {
    if (++failures == 1) backend->GetUserData([](const UserData&) { FAIL(); }, askAgain);
  };
  backend->Login(
      LoginKind::Custom, "ada", [] { FAIL(); }, askAgain);
  for (const int expected : {1, 2}) {
    EXPECT_TRUE(backend->Busy());
    backend->Poll();
    EXPECT_EQ(failures, expected);
  }
  EXPECT_FALSE(backend->Busy());
}

const auto welcome = FakeServer::Http(200, R"({"objectId":"u1","sessionToken":"r:secret"})");
const auto cloudCopy = FakeServer::Http(200, R"({"objectId":"u1","username":"x","SaveGame":"{}"})");

TEST(RemoteBackendTest, TakesPlainHttpForLoopbackOnly) {
  for (const char* url :
       {"https://example.org/parse/", "http://localhost:1337/parse", "http://127.0.0.2", "http://[::1]:80"}) {
    EXPECT_NO_THROW(MakeRemoteBackend(url)) << url;
  }
  for (const char* url : {"", "example.org", "http://example.org", "http://localhost.example.org", "ftp://localhost",
                          "http://127.0.0.1.example.org", "http://127.0.0.1@example.org",
                          "http://example.org#@localhost", "http://127.0.0.999", "file:///etc/passwd"}) {
    EXPECT_THROW(MakeRemoteBackend(url), std::runtime_error) << url;
  }
}

TEST(RemoteBackendTest, AHostileAnswerIsAFailureThatGivesNothingAway) {
  const std::string ok = "HTTP/1.1 200 OK\r\n";
  const struct {
    const char* name;
    FakeServer::Answer answer;
    const char* report;
    // Has to stay below the five seconds of PollUntilIdle, or the helper would give up before the
    // backend reports its timeout.
    std::chrono::milliseconds patience = 4s;
  } cases[] = {
      {"hangs up", {""}, "nothing"},
      {"drips", {ok + "\r\n", " ", 10ms}, "Timeout", 300ms},
      {"cut off", {ok + "Content-Length: 99\r\n\r\n" + R"({"objectId":"u1","updatedAt":""})"}, "partial"},
      {"cut off, with no length", {ok + "\r\n" + R"({"objectId":"u1","updatedAt":"","SaveGame":"{)"}, "no sense"},
      {"not HTTP", {"\x01\x02 hello\r\n\r\n"}, "protocol"},
      {"a hotel's page", FakeServer::Http(200, "<html>Welcome</html>"), "no sense"},
      {"an empty object", FakeServer::Http(200, "{}"), "no sense"},
      {"wrong types", FakeServer::Http(200, R"({"objectId":1,"sessionToken":[],"code":"x"})"), "no sense"},
      {"a forged header", FakeServer::Http(200, R"({"objectId":"u2","sessionToken":"a\r\nHost: b"})"), "no sense"},
      {"deep nesting", FakeServer::Http(200, std::string(1 << 20, '[')), "no sense"},
      {"endless body", {ok + "\r\n", std::string(1 << 16, ' ')}, "too long"},
      {"endless headers", {ok, "X: " + std::string(1 << 15, 'x') + "\r\n"}, ""},
      {"a redirection", {"HTTP/1.1 307 -\r\nLocation: /elsewhere\r\n\r\n"}, "307"},
      {"an echo", FakeServer::Http(500, R"({"code":1,"error":"secret-device r:secret"})"), "500"},
  };
  // In the case "cut off" the body is complete JSON, but only 32 of the 99 bytes announced, so it
  // must fail by its length and not be taken for an answer.
  for (const auto& [name, answer, report, patience] : cases) {
    SCOPED_TRACE(name);
    // Login gets the bad answer. Read then logs in again, which takes welcome, and gets the bad
    // answer in place of the data, so both kinds of request meet it.
    FakeServer server({answer, welcome, answer});
    BackendCalls calls(MakeRemoteBackend(server.url, patience));
    EXPECT_FALSE(calls.Login("secret-device"));
    EXPECT_EQ(calls.Read(), std::nullopt);
    EXPECT_FALSE(calls.Write(save));
    EXPECT_NE(calls.report.find(report), std::string::npos) << calls.report;
    // Both the login id and the session token in welcome contain this word, so neither may appear
    // in a report.
    EXPECT_EQ(calls.report.find("secret"), std::string::npos);
  }
}

TEST(RemoteBackendTest, AServerThatIsDownIsAFailure) {
  // The temporary server is destroyed at the end of this statement and only its address is kept.
  const std::string url = FakeServer({}).url;
  EXPECT_FALSE(BackendCalls(MakeRemoteBackend(url)).Login("ada"));
}

TEST(RemoteBackendTest, ASilentServerFailsAWholeQueueWithinFiveSeconds) {
  FakeServer server({});
  BackendCalls calls(MakeRemoteBackend(server.url));
  int failures = 0;
  const auto count = [&](const BackendError&) { ++failures; };
  // Goes round the helper's Login and Write, which would wait for each answer in turn. One login
  // and three writes make the four failures, all within a single PollUntilIdle: at two seconds
  // each, one after another, they would need eight and miss its deadline.
  calls.backend->Login(
      LoginKind::Custom, "ada", [] {}, count);
  for (int i = 0; i < 3; ++i)
    calls.backend->UpdateUserData(
        save, [] {}, count);
  calls.PollUntilIdle();
  EXPECT_EQ(failures, 4);
}

TEST(RemoteBackendTest, NeitherAFrameNorQuittingWaitsForTheServer) {
  FakeServer server({});
  auto backend = MakeRemoteBackend(server.url);
  const auto start = steady_clock::now();
  backend->Login(
      LoginKind::Custom, "ada", [] { FAIL(); }, [](const BackendError&) { FAIL(); });
  for (int frame = 0; frame < 100; ++frame) backend->Poll();
  // Destroys the backend with its login still unanswered; neither callback may run then, and the
  // time limit covers this step too.
  backend.reset();
  EXPECT_LT(steady_clock::now() - start, 1s);
}

TEST(RemoteBackendTest, LogsInAgainWhenItMustButNotForever) {
  const auto lostRace = FakeServer::Http(400, R"({"code":208})");
  const auto expired = FakeServer::Http(400, R"({"code":209})");
  // Read ends with cloudCopy, the sixth answer, so a refused login and an expired session before
  // it must be overcome unseen. Write then meets the seventh, expired, and has to give up: the
  // total of nine requests bounds the retries.
  FakeServer server({FakeServer::Http(503, ""), lostRace, welcome, expired, welcome, cloudCopy, expired});
  BackendCalls calls(MakeRemoteBackend(server.url));
  EXPECT_FALSE(calls.Login("ada"));
  // The objectId and username in cloudCopy are the server's own fields and must not reach the
  // caller.
  EXPECT_EQ(calls.Read(), (UserData{{"SaveGame", "{}"}}));
  EXPECT_FALSE(calls.Write(save));
  EXPECT_EQ(server.requests, 9u);
}

}  // namespace
