#include <gmock/gmock.h>
#include <fstream>

#include "events/EventTimer.h"
#include "platform/FakeServer.h"
#include "platform/services/Backend.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Localization.h"
#include "platform/storage/Preferences.h"
#include "scenes/Game.h"
#include "state/PlayerStats.h"
#include "state/SaveData.h"
#include "support/Faults.h"
#include "support/Game.h"
#include "support/Saves.h"

namespace {

using State = GameState;
using testing::ElementsAre;

std::string Stored(const char* key = "GameData") { return Host().preferences->GetString(key); }

// The device's account on the embedded backend, reached from outside the game.
struct Cloud {
  std::unique_ptr<Backend> backend;

  explicit Cloud(const Game& game) : backend(MakeEmbeddedBackend(game.options.data / "backend.db")) {
    backend->Login(
        LoginKind::Custom, game.options.deviceId, [] {}, Complain);
    backend->Poll();
  }
  static void Complain(const BackendError& error) { ADD_FAILURE() << error.report; }
  void Put(const UserData& data) {
    backend->UpdateUserData(
        data, [] {}, Complain);
    backend->Poll();
  }
  UserData Get() {
    UserData data;
    backend->GetUserData([&](const UserData& found) { data = found; }, Complain);
    backend->Poll();
    return data;
  }
};

TEST(Start, ANewcomerConsentsWaitsAndLandsOnMain) {
  Game game;
  game.Open().Start();
  game->Wait(5);
  EXPECT_THAT(game->Screens(), ElementsAre("Start", "Consent"));
  for (float y = 720; y < 900; y += 30) {
    for (float x = 120; x < 780; x += 40) game->Tap(Vec2{x, y});
  }
  const auto urls = game->TakeJournal().urls;
  EXPECT_THAT(urls, testing::Contains(testing::EndsWith("/tos.html")));
  EXPECT_THAT(urls, testing::Contains(testing::EndsWith("/privacypolicy.html")));
  EXPECT_TRUE(std::filesystem::exists(urls.at(0).substr(std::string_view("file://").size())));

  game->Tap("UserHasConsented");
  EXPECT_FALSE(game->CanTap("UserHasConsented"));
  game->Wait(1.9);
  EXPECT_EQ(game.Text("progressValue"), "Loading 0%");
  EXPECT_TRUE(game.WaitUntil([&] { return game.Shows("Loading 100%"); }, 0.5));
  game->Wait(0.1);
  EXPECT_EQ(game.Text("cash_text"), "300");
  EXPECT_THAT(State::gvChestArray, ElementsAre(1, 0, 0, 0));
}

TEST(Start, EveryPlatformComesBackToItsCloudCopy) {
  for (const PlatformKind platform : {PlatformKind::Desktop, PlatformKind::Android, PlatformKind::Ios}) {
    Game game;
    game.options.platform = platform;
    game.Start(Save().Set("SuperCash", 77).Set("playTimeSeconds", 178));
    game->Wait(3);
    // The store of an earlier version, which is wiped once.
    Host().preferences->DeleteAll();
    Host().preferences->Set("userDialogShown", "consentedDialog");
    Host().preferences->Set("GameData", Save().Text());
    game.Close();
    game.Start();
    EXPECT_EQ(game.Text("supercash_text"), "77");

    game.Close();
    std::filesystem::remove(game.options.data / "preferences.db");
    game.Start();
    EXPECT_EQ(game.Text("supercash_text"), "77");
  }
}

TEST(Settings, VolumesAndLanguageSurviveARestart) {
  Game game;
  game.options.platform = PlatformKind::Android;
  game.Start(Save());
  game->Tap("OpenSettings");
  game->Wait(0.5);
  game->Drag({700, 372}, {100, 372});
  game->Drag({500, 494}, {890, 494});
  game->Tap("SetGerman");
  EXPECT_EQ(game.Text("navShop"), "Laden");
  game->PressBackKey();
  EXPECT_EQ(game.TopScreen(), "Main");

  game.Restart();
  EXPECT_EQ(State::gvVolumeSounds, 0);
  EXPECT_EQ(State::gvVolumeMusic, 1);
  EXPECT_EQ(Host().preferences->GetInt("locale"), 15);
  EXPECT_EQ(game.Text("navShop"), "Laden");
  game.Tap({"OpenSettings", "QuitTheGame"});
  EXPECT_TRUE(Host().quitRequested);
}

TEST(Record, HasItsKeysAndReadsBackTheSame) {
  Game game;
  game.Start(Save().Caves(2).Hero(7, 3, 1).Set("Cash", 1.2345678901234567e89).Set("OpenendChestQuestAmount", 5));
  game->Wait(1);
  const std::string text = Stored();
  const Json record = Json::Parse(text).value();
  const Json::Object& members = *record.As<Json::Object>();
  ASSERT_EQ(members.size(), 197);
  EXPECT_EQ(members[0].first + members[12].first + members[196].first, "AreaNumberElvtrManagersBougthVolumeMusic");
  EXPECT_EQ(record["Cash"].Number(), 1.2345678901234567e89);
  EXPECT_EQ(record["OpenendChestQuestAmount"].Number(), 5);
  EXPECT_LT(*record["LastDate"].As<int64_t>(), 0);
  EXPECT_EQ(*record["eventHeroArray"].As<std::string>(), "null");
  EXPECT_THAT(*record["heroArray"].As<std::string>(), testing::StartsWith("[\n  [\n    0,\n"));

  game.Close();
  game.Open().Start();
  SaveData::Parse(text)->Apply();
  EXPECT_EQ(SaveData::Write(), text);
}

TEST(Record, AnOldOneIsBroughtUpToDate) {
  Game game;
  game.Open().platform().preferences->Set("lastSavedTimeAndDate", "3/2/2027 11:00:00 AM");
  Host().preferences->Set("GameData", R"({"FarmNumber":12,"ElevatorLevel":7,"IsTutorialDone":true,"AreaNumber":8,
    "unlockedHeroes":"[1,1]","heroArray":"[[0],[22,5,1,0,3,1,9],[23,1,1,0,3,7,0],[30,0,1,0,13]]"})");
  game.Start();
  EXPECT_EQ(State::gvAreaNumber, 1);
  EXPECT_EQ(State::CavesBought(), 12);
  EXPECT_THAT(State::gvElevatorLevelArray, ElementsAre(7, 1, 1, 1, 1, 1, 1, 1, 1, 1));
  EXPECT_THAT(State::gvHeroArray, ElementsAre(HeroRow{}, HeroRow{22, 5, 4, 0, 3, 1, 1}, HeroRow{23, 1, 5, 0, 0, 2, 2},
                                              HeroRow{30, 1, 6, 0, 0, 3, 3}));
  EXPECT_EQ(State::HeroIndexIn(3), 1);
  EXPECT_EQ(State::gvResearchCosts, 4e15);
  EXPECT_THAT(game.Text("offlinetime_text"), testing::HasSubstr(" 1 h 0 m 2 s / 5 h"));
}

TEST(Record, AHostileOneLoadsOrIsSetAside) {
  const auto edited = [](const char* key, auto value) {
    return Save().Caves(3).Hero(1, 1, 1).Set("SuperCash", 9).Set(key, value).Text();
  };
  const std::string whole = edited("Cash", 1);
  const std::pair<std::string, bool> cases[] = {
      {"", false},
      {"[]", false},
      {whole.substr(0, whole.size() / 2), false},
      {std::string(100'000, '['), false},
      {edited("Cash", "lots"), false},
      {edited("heroArray", "[[0],[1,"), false},
      {edited("ChestArray", "{}"), false},
      {edited("heroArray", "null"), true},
      {edited("heroArray", "[[9,9],[41,-1,9,0,999,5,99],[]]"), true},
      {edited("bankManagerArray", "[[],[3,1,1,1,1,8,8],[4,1,2,1,1,8,8],[77]]"), true},
      {edited("FarmNumberArray", "[99,-4]"), true},
      {edited("ElevatorLevelArray", "[2147483647]"), true},
      {edited("ActiveBundles", std::array{false}), true},
      {edited("itemArray", "[[7,7,7]]"), true},
      {edited("ItemCardsArray", "[[9]]"), true},
      {edited("ProgressQuests", "[9999]"), true},
      {edited("AreaNumber", 77), true},
      {edited("NextEventNr", 6), true},
      {edited("DailyRewards", 30), true},
      {edited("LastEventDate", "one day"), true},
      {edited("EventIsActive", true), true},
      {edited("Cash", -1e308), true},
      {edited("playTimeSeconds", 1e99), true},
      {edited("LastSavedDateTimesArray", "[\"?\"]"), true},
  };
  for (const auto& [text, loads] : cases) {
    SCOPED_TRACE(text.substr(0, 900));
    Game game;
    game.Open().platform().preferences->Set("GameData", text);
    game.Start();
    game->Wait(3);
    EXPECT_EQ(State::gvSuperCash, loads ? 9 : 0);
    EXPECT_EQ(Host().preferences->HasKey("GameDataUnreadable"), !loads);
    EXPECT_TRUE(loads || Stored("GameDataUnreadable") == text);
    EXPECT_TRUE(SaveData::Parse(Stored()));
  }
}

// A late game's record is written every second and is some 25 kB. The log beside the file is folded back into it
// every few hundred kB and kept to that size, or it would grow to megabytes, as much as a nearly full device has.
TEST(Record, TheLogBesideTheSaveStaysSmall) {
  Game game;
  game.Start(LateGame());
  const std::filesystem::path log = game.options.data / "preferences.db-wal";
  std::uintmax_t largest = 0;
  for (int second = 0; second < 120; ++second) {
    game->Wait(1);
    largest = std::max(largest, std::filesystem::file_size(log));
  }
  EXPECT_LT(largest, 350'000u);
  // Every second is saved all the same.
  EXPECT_EQ(SaveData::Parse(Preferences(game.options.data / "preferences.db").GetString("GameData"))->PlayTime(),
            State::gvPlayTimeSeconds);
}

// A save that cannot be read starts another game, which is said in the window: where the old one was kept, and
// whether the cloud's copy was brought back in its place.
TEST(Record, OneThatCannotBeReadIsToldOfInTheWindow) {
  const struct {
    bool damagedFile;  // Or a file whose record is unreadable.
    bool cloudCopy;
  } cases[] = {{true, false}, {true, true}, {false, false}, {false, true}};
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << "damaged file " << row.damagedFile << ", cloud copy " << row.cloudCopy);
    Game game;
    const std::filesystem::path file = game.options.data / "preferences.db";
    if (row.cloudCopy) Cloud(game).Put({{"SaveGame", Save().Set("SuperCash", 5).Text()}, {"TotalPlaytime", "100"}});
    if (row.damagedFile) {
      std::ofstream(file) << std::string(5000, 'x');
      game.Start();
    } else {
      game.Start(Save().Set("SuperCash", 3).Set("Cash", "lots"));
    }
    const std::string where = row.damagedFile ? DataFolder::ForThePlayer(file.string() + ".damaged")
                                              : DataFolder::ForThePlayer(file) + " (GameDataUnreadable)";
    EXPECT_EQ(game.TopScreen(), "SaveNotice");
    EXPECT_TRUE(game.Shows(Tr("saveSetAside", {where}))) << where;
    EXPECT_TRUE(game.Shows(Tr(row.cloudCopy ? "saveSetAsideCloud" : "saveSetAsideNew")));
    EXPECT_EQ(State::gvSuperCash, row.cloudCopy ? 5 : 0);
    game->Tap("GotIt");
    EXPECT_FALSE(game.IsOpen("SaveNotice"));
    game.Restart();
    EXPECT_FALSE(game.IsOpen("SaveNotice")) << "told again of a save that was read";
  }
}

// A full device or a file that may not be written would lose all progress since the last save: the game plays on
// what it read, and the player is told what stands in the way and where, over any screen, until a save succeeds.
TEST(Record, ASaveThatCannotBeWrittenIsToldUntilOneIs) {
  using Path = const std::filesystem::path&;
  namespace fs = std::filesystem;
  const auto fill = [](SmallDevice& device, Path) { device.Fill(); };
  const auto empty = [](SmallDevice& device, Path) { device.Empty(); };
  const struct {
    const char* name;
    bool newGame, fromTheStart;  // Broken before the game starts, or while it plays.
    std::function<void(SmallDevice&, Path file)> spoil, mend;
    const char* words;
    bool namesTheFile;  // Rather than its folder.
  } cases[] = {
      {"a device that fills while the game plays", false, false, fill, empty, "saveFailedFull", false},
      {"a full device as the game starts", false, true, fill, empty, "saveFailedFull", false},
      {"a full device at the very first start", true, true, fill, empty, "saveFailedFull", false},
      {"a read-only file", false, true,
       [](SmallDevice&, Path file) {
         KeepToTheFilesModes();
         fs::permissions(file, fs::perms::owner_read);
       },
       [](SmallDevice&, Path file) {  // The log and its index were made with the file's own mode.
         for (const auto& entry : fs::directory_iterator(file.parent_path())) {
           if (entry.path().filename().string().starts_with(file.filename().string())) {
             fs::permissions(entry, fs::perms::owner_read | fs::perms::owner_write);
           }
         }
       },
       "saveFailedForbidden", true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const auto play = [&row] {
      Game game;
      SmallDevice device(game.options.data);
      const fs::path file = game.options.data / "preferences.db";
      std::string faults;
      const auto expect = [&faults](bool holds, const std::string& fault) {
        if (!holds) faults += fault + "\n";
      };
      const auto ribbon = [&game] {
        const auto texts = game->Texts();
        const auto shown = std::ranges::find(texts, "saveFailed_text", &Player::SeenText::name);
        return shown == texts.end() ? std::optional<Player::SeenText>() : *shown;
      };
      if (!row.newGame) {
        game.Start(Save().Caves(1).Set("SuperCash", 7));
        game.Close();
      }
      if (row.fromTheStart) row.spoil(device, file);
      game.Start();
      const bool quietAtFirst = !ribbon();
      if (!row.fromTheStart) row.spoil(device, file);
      game->Wait(2);
      expect(row.fromTheStart || quietAtFirst, "told before anything failed");
      expect(game.IsOpen("Main"), "not playing");
      expect(State::gvSuperCash == (row.newGame ? 0 : 7), "what was saved was not read");
      const std::string told = Tr(row.words, {DataFolder::ForThePlayer(row.namesTheFile ? file : file.parent_path())});
      expect(ribbon() && ribbon()->text == told, "not told on Main: " + (ribbon() ? ribbon()->text : "nothing"));
      if (!row.newGame) {  // Whose guide stands in the way.
        game->Tap("OpenSettings");
        game->Wait(2);
        expect(ribbon() && ribbon()->text == told, "not told over a panel");
      }
      for (const LanguageInfo& language : kLanguages) {
        Host().localization->SetLanguage(language.language);
        game->Wait(1);
        expect(ribbon() && !ribbon()->overflow, std::string("not told in full in ") + language.code);
      }
      Host().localization->SetLanguage(Language::English);
      row.mend(device, file);
      game->Wait(2);
      expect(!ribbon(), "still told once a save succeeded");
      const int played = State::gvPlayTimeSeconds;
      game.Close();
      game.Start();
      expect(State::gvPlayTimeSeconds >= played && State::gvSuperCash == (row.newGame ? 0 : 7), "the play was lost");
      std::cerr << faults;
      _exit(faults.empty() ? 0 : 1);
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "could not be saved|cannot be written");
  }
}

TEST(CloudCopy, WinsOnlyIfItIsLongerAndReadable) {
  const std::string local = Save().Set("SuperCash", 1).Text(), cloud = Save().Set("SuperCash", 2).Text();
  const struct {
    std::string local;
    UserData cloud;
    double gems;
  } cases[] = {
      {local, {{"SaveGame", cloud}, {"TotalPlaytime", "1001"}}, 2},
      {local, {{"SaveGame", cloud}, {"TotalPlaytime", "1000"}}, 1},
      {local, {{"SaveGame", cloud}, {"TotalPlaytime", "5000x"}}, 1},
      {local, {{"SaveGame", cloud}}, 1},
      {local, {{"SaveGame", "{\"Cash\":"}, {"TotalPlaytime", "5000"}}, 1},
      {"broken", {{"SaveGame", cloud}, {"TotalPlaytime", "1"}}, 2},
      {"broken", {{"SaveGame", cloud}, {"TotalPlaytime", "0"}}, 0},
  };
  for (const auto& row : cases) {
    Game game;
    Cloud(game).Put(row.cloud);
    game.Open().platform().preferences->Set("GameData", row.local);
    game.Start();
    EXPECT_EQ(State::gvSuperCash, row.gems) << "row " << &row - cases;
  }
}

TEST(CloudCopy, IsNotOverwrittenByAYoungerGameAfterAFailedRead) {
  Game game;
  game.options.backend = "off";
  Cloud cloud(game);
  cloud.Put({{"SaveGame", Save().Text()}, {"TotalPlaytime", "200"}});
  game.Start(Save().Set("playTimeSeconds", 170));
  Host().backend = Cloud(game).backend;  // The network is back.
  game->Wait(25);
  EXPECT_EQ(cloud.Get()["TotalPlaytime"], "200");
  game.WaitUntil([] { return State::gvPlayTimeSeconds == 201; }, 10);
  game->Wait(0.1);
  EXPECT_EQ(cloud.Get(), (UserData{{"SaveGame", Stored()}, {"TotalPlaytime", "201"}}));
}

// Closing the window saves what the last second changed, waits for nothing from a server that does not answer, and
// leaves the cloud copy to the next start.
TEST(Closing, SavesOnTheDeviceAloneAndTheCloudCopyGoesAtTheNextStart) {
  const FakeServer silent({});
  Game game;
  game.options.backend = silent.url;
  game.Start(Save().Set("SuperCash", 5).Set("playTimeSeconds", 170));
  game->Wait(1.5);
  State::gvSuperCash = 77;  // After the last save of a second.
  EndGame(game->platform());
  game.Close();

  game.options.backend = "embedded";
  Cloud cloud(game);
  cloud.Put({{"SaveGame", Save().Set("SuperCash", 6).Text()}, {"TotalPlaytime", "10"}});
  game.Start();
  EXPECT_EQ(game.Text("supercash_text"), "77");
  ASSERT_TRUE(game.WaitUntil([] { return State::gvPlayTimeSeconds > 180; }, 15));
  game->Wait(0.1);
  EXPECT_THAT(cloud.Get()["SaveGame"], testing::HasSubstr("\"SuperCash\":77.0"));
}

}  // namespace
