/*
 * Follows a save through its whole life: the first start, the record in the preferences, its copy
 * on the backend, and what the player is told when it cannot be read or written. Most tests plant
 * a record or a cloud copy before the start, let the game's clock run so that it saves, and then
 * look at the static State, the stored text or the screen. The order counts, since a start decides
 * which copy wins. Tests that break the disk or limit file sizes run in a child process, so that
 * the damage ends with it.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "events/EventTimer.h"
#include "platform/FakeServer.h"
#include "platform/engine/Scene.h"
#include "platform/figures/Figure.h"
#include "platform/services/Backend.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Localization.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scenes/Game.h"
#include "shop/Guide.h"
#include "state/PlayerStats.h"
#include "state/SaveData.h"
#include "support/Faults.h"
#include "support/Game.h"
#include "support/Saves.h"

namespace {

using State = GameState;
using testing::ElementsAre;

// Reads through the running game's own store; a test that wants to know what reached the file
// opens a Preferences of its own.
std::string Stored(const char* key = "GameData") { return Host().preferences->GetString(key); }

// The device's account on the embedded backend, reached from outside the game.
struct Cloud {
  std::unique_ptr<Backend> backend;

  // Logs in with the game's device id on the same database file, and so reaches the same account.
  // It works before the game has started, which lets a test plant a copy for the start to find.
  explicit Cloud(const Game& game) : backend(MakeEmbeddedBackend(game.options.data / "backend.db")) {
    backend->Login(
        LoginKind::Custom, game.options.deviceId, [] {}, Complain);
    backend->Poll();
  }
  // Marks the running test as failed instead of throwing, so the test goes on after a backend
  // error.
  static void Complain(const BackendError& error) { ADD_FAILURE() << error.report; }
  void Put(const UserData& data) {
    backend->UpdateUserData(
        data, [] {}, Complain);
    backend->Poll();
  }
  UserData Get() {
    UserData data;
    // The callback writes into the local variable, so Poll has to run before the return.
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
  // The links lie inside a text and are not tapped by name, so a grid of 6 rows and 17 columns,
  // 102 taps in all, sweeps over it.
  for (float y = 720; y < 900; y += 30) {
    for (float x = 120; x < 780; x += 40) game->Tap(Vec2{x, y});
  }
  const auto urls = game->TakeJournal().urls;
  EXPECT_THAT(urls, testing::Contains(testing::EndsWith("/tos.html")));
  EXPECT_THAT(urls, testing::Contains(testing::EndsWith("/privacypolicy.html")));
  EXPECT_TRUE(std::filesystem::exists(urls.at(0).substr(std::string_view("file://").size())));

  game->Tap("UserHasConsented");
  EXPECT_FALSE(game->CanTap("UserHasConsented"));
  // Loading stays at 0% for 1.9 s and has to be done within the next half second, so it takes
  // about two seconds in all.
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
    // Three seconds on from 178 take the play time past 180, by when the copy with the 77 is in
    // the cloud. The local record put in below has no 77, so the number can come only from there.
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
    // The game is closed first, so that the file goes while nothing holds it open.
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
  // The first drag pulls the sound slider to its left end, 0, the second the music slider to its
  // right end, 1. Ends are exact, so the volumes can be compared without tolerance after the
  // restart.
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
  // Quitting only raises a flag here, so the test process lives on to read it.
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
  // Joined for one comparison: AreaNumber, ElvtrManagersBougth and VolumeMusic. Count, order and
  // odd spellings are part of the format; a renamed key would no longer be found in saves already
  // written.
  EXPECT_EQ(members[0].first + members[12].first + members[196].first, "AreaNumberElvtrManagersBougthVolumeMusic");
  EXPECT_EQ(record["Cash"].Number(), 1.2345678901234567e89);
  EXPECT_EQ(record["OpenendChestQuestAmount"].Number(), 5);
  EXPECT_LT(*record["LastDate"].As<int64_t>(), 0);
  // Nested arrays are stored as JSON text inside a string, so an absent one is the word null in
  // quotes and not a JSON null.
  EXPECT_EQ(*record["eventHeroArray"].As<std::string>(), "null");
  EXPECT_THAT(*record["heroArray"].As<std::string>(), testing::StartsWith("[\n  [\n    0,\n"));

  game.Close();
  game.Open().Start();
  // No time passes between Apply and Write, so the play time stands still and the text must match
  // to the last character.
  SaveData::Parse(text)->Apply();
  EXPECT_EQ(SaveData::Write(), text);
}

TEST(Record, AnOldOneIsBroughtUpToDate) {
  Game game;
  // The offline time of 1 h 0 m 2 s below is counted from this date, with the two seconds of
  // loading on top.
  game.Open().platform().preferences->Set("lastSavedTimeAndDate", "3/2/2027 11:00:00 AM");
  Host().preferences->Set("GameData", R"({"FarmNumber":12,"ElevatorLevel":7,"IsTutorialDone":true,"AreaNumber":8,
    "unlockedHeroes":"[1,1]","heroArray":"[[0],[22,5,1,0,3,1,9],[23,1,1,0,3,7,0],[30,0,1,0,13]]"})");
  game.Start();
  EXPECT_EQ(State::gvAreaNumber, 1);
  EXPECT_EQ(State::CavesBought(), 12);
  EXPECT_THAT(State::gvElevatorLevelArray, ElementsAre(7, 1, 1, 1, 1, 1, 1, 1, 1, 1));
  // Rows are repaired one by one. The first hero and the second both claim 3 in the fifth column:
  // the first keeps it and the second gets 0, as does the 13 of the last, which lies past the 12
  // caves. Level 0 becomes 1, the short first row is filled with zeros, and the last two columns
  // are set to the row's own index.
  EXPECT_THAT(State::gvHeroArray, ElementsAre(HeroRow{}, HeroRow{22, 5, 4, 0, 3, 1, 1}, HeroRow{23, 1, 5, 0, 0, 2, 2},
                                              HeroRow{30, 1, 6, 0, 0, 3, 3}));
  EXPECT_EQ(State::HeroIndexIn(3), 1);
  EXPECT_EQ(State::gvResearchCosts, 4e15);
  EXPECT_THAT(game.Text("offlinetime_text"), testing::HasSubstr(" 1 h 0 m 2 s / 5 h"));
}

TEST(Record, AHostileOneLoadsOrIsSetAside) {
  // The 9 is a marker: it is there after the start if the record was loaded, and 0 if a new game
  // took its place.
  const auto edited = [](const char* key, auto value) {
    return Save().Caves(3).Hero(1, 1, 1).Set("SuperCash", 9).Set(key, value).Text();
  };
  const std::string whole = edited("Cash", 1);
  // Broken JSON or a value of the wrong type has the whole record refused, even if the fault sits
  // in a nested array. Readable values out of range, such as 99 caves or area 77, do not: they
  // load and are dealt with one by one. The 100,000 open brackets would exhaust the stack of a
  // parser that recursed without a limit.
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
    // Cut short, or the row of brackets would put 100,000 characters into the report.
    SCOPED_TRACE(text.substr(0, 900));
    Game game;
    game.Open().platform().preferences->Set("GameData", text);
    game.Start();
    game->Wait(3);
    EXPECT_EQ(State::gvSuperCash, loads ? 9 : 0);
    EXPECT_EQ(Host().preferences->HasKey("GameDataUnreadable"), !loads);
    // The refused text must be kept unchanged, letter for letter; for a record that loads there is
    // nothing to compare.
    EXPECT_TRUE(loads || Stored("GameDataUnreadable") == text);
    EXPECT_TRUE(SaveData::Parse(Stored()));
  }
}

// A late game's record is written every second and is some 25 kB. The log beside the file is folded back into it
// every few hundred kB and kept to that size, or it would grow to megabytes, as much as a nearly full device has.
TEST(Record, TheLogBesideTheSaveStaysSmall) {
  Game game;
  game.Start(LateGame());
  // The suffix -wal is the one SQLite gives to its write-ahead log.
  const std::filesystem::path log = game.options.data / "preferences.db-wal";
  std::uintmax_t largest = 0;
  for (int second = 0; second < 120; ++second) {
    game->Wait(1);
    // The log shrinks whenever it is folded back, so its size at the end would tell little. 120
    // records of 25 kB come to about 3 MB, far above the limit, so it has to be folded several
    // times to pass.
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
      // The stream is a temporary and closes at the end of the statement, so the 5000 bytes are on
      // disk before the game opens the file.
      std::ofstream(file) << std::string(5000, 'x');
      game.Start();
    } else {
      // The text in Cash spoils the whole record. The 3 shows that nothing of it is taken over in
      // part, as 0 or 5 is expected below.
      game.Start(Save().Set("SuperCash", 3).Set("Cash", "lots"));
    }
    // A damaged file is set aside whole under a new name, while an unreadable record stays in the
    // same file under another key. The notice has to name the right one of the two.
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
         // Root is not bound by mode bits, so this comes before the file is made read-only.
         KeepToTheFilesModes();
         fs::permissions(file, fs::perms::owner_read);
       },
       [](SmallDevice&, Path file) {  // The log and its index were made with the file's own mode.
         // The prefix also matches the -wal and -shm files beside the database; left read-only,
         // they would still keep the next save from being written.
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
    // Runs in the child process of EXPECT_EXIT, whose failed expectations would not reach the
    // parent. Faults are therefore gathered as text, printed to stderr and turned into the exit
    // code.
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
      // A first run saves the 7, so that the second has something to read back while the device is
      // full or the file is closed to writing.
      if (!row.newGame) {
        game.Start(Save().Caves(1).Set("SuperCash", 7));
        game.Close();
      }
      if (row.fromTheStart) row.spoil(device, file);
      game.Start();
      // Has to be read before the device is filled. Where the fault is there from the start it
      // says nothing, and the check below passes it over.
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
      // Translations differ in length, so the ribbon has to hold its text in each language, with a
      // second for it to be laid out anew.
      for (const LanguageInfo& language : kLanguages) {
        Host().localization->SetLanguage(language.language);
        game->Wait(1);
        expect(ribbon() && !ribbon()->overflow, std::string("not told in full in ") + language.code);
      }
      Host().localization->SetLanguage(Language::English);
      row.mend(device, file);
      game->Wait(2);
      expect(!ribbon(), "still told once a save succeeded");
      // Includes the seconds played while no save succeeded, which have to be there again after
      // the restart.
      const int played = State::gvPlayTimeSeconds;
      game.Close();
      game.Start();
      expect(State::gvPlayTimeSeconds >= played && State::gvSuperCash == (row.newGame ? 0 : 7), "the play was lost");
      std::cerr << faults;
      _exit(faults.empty() ? 0 : 1);
    };
    // The pattern is matched against the child's stderr. When no fault was found, the words can
    // come only from the game's own report of the failed save.
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "could not be saved|cannot be written");
  }
}

void LimitFileSize(rlim_t bytes) {
  // Only the soft limit is lowered. The hard one stays unlimited, so the same process may raise it
  // again later.
  const rlimit limit{bytes, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &limit);
}

// A file grown past the process's limit is no full device: the ribbon names the file that it keeps trying to write.
bool ToldOfAFailedSave(Game& game) {
  return game.Shows(Tr("saveFailed", {DataFolder::ForThePlayer(game.options.data / "preferences.db")}));
}

// The notice of a failed save stands above every screen and over none of its buttons, texts, or the foreman and his
// bubble; once a save succeeds again, all is back where it was.
TEST(Record, TheNoticeOfAFailedSaveHidesNothingOnAnyScreen) {
  const struct {
    const char* screen;
    // Left empty for the tutorial, which needs a start without a save.
    std::optional<Save> save;
    std::vector<std::string> taps;
  } cases[] = {
      {"Tutorial", {}, {}},
      {"Main", LateGame(), {}},
      {"Cards", LateGame(), {"OpenCards"}},
      {"Summon", LateGame(), {"OpenSummon"}},
      {"Shop", LateGame(), {"OpenShop"}},
      {"Settings", LateGame(), {"OpenSettings"}},
      {"Elevator", LateGame(), {"OpenElevator"}},
      {"Items", LateGame(), {"OpenItems"}},
      {"Album", LateGame(), {"OpenAlbum"}},
      {"Missions", LateGame(), {"OpenMissions"}},
      {"DailyReward", LateGame(), {"OpenDailyReward"}},
      {"Map", LateGame(), {"OpenMap"}},
      {"Castle", LateGame(), {"OpenMap", "OpenCastle"}},
      {"CastleRoom", LateGame(), {"OpenMap", "OpenCastle", "ProveCastleRoom:Kitchen"}},
      {"Event", LateGame(), {"OpenEvent"}},
      {"CaveHeroes", LateGame(), {"OpenCaveHeroes"}},
      {"HeroUpgrade", LateGame(), {"OpenHeroUpgrade"}},
      {"Overview", LateGame(), {"OpenOverview"}},
  };
  const auto play = [&] {
    // By default this signal kills a process that writes past its limit. Ignored, the write fails
    // with an error instead, which is the case the game has to report.
    std::signal(SIGXFSZ, SIG_IGN);
    std::ostringstream faults;
    for (const auto& row : cases) {
      Game game;
      row.save ? game.Start(*row.save) : game.Start();
      for (const std::string& tap : row.taps) game->Tap(tap);
      game->Wait(1);
      // Puts names and pixel rectangles into one text, so two moments can be compared as strings.
      // Pixels are used because the notice changes how large the canvas is drawn, which positions
      // on the canvas itself would not show.
      const auto where = [](const std::vector<Player::SeenButton>& buttons) {
        std::ostringstream places;
        for (const auto& button : buttons)
          places << button.name << " " << button.pixels.min.x << " " << button.pixels.min.y << " "
                 << button.pixels.max.x << " " << button.pixels.max.y << "\n";
        return places.str();
      };
      const auto before = where(game->Buttons());

      LimitFileSize(1000);
      game->Wait(2);
      // What is seen of each: what lies beyond the canvas or beyond its list's edge is not.
      Node& canvas = game->scene().canvas();
      // Walks from the node up to the root and cuts the box at each scroll view and at the canvas.
      // Without this, an entry scrolled out of its list would count as covered though nobody sees
      // it.
      const auto seenOf = [&](const Node& node, Rect box) {
        for (const Node* above = &node; above; above = above->ParentOrNull()) {
          if (above->Find<ScrollView>() || above == &canvas) box = box.Within(above->CanvasBox());
        }
        return box;
      };
      const Node& notice = The<PlayerStats>()->saveFailed_text->node().Parent();
      std::vector<std::pair<std::string, Rect>> seen;
      canvas.Visit([&](Node& node) {
        // The notice's own parts are left out, or it would be found to cover itself.
        if (node.IsWithin(notice)) return;
        if (const Button* button = node.Find<Button>(); button && button->IsLive()) {
          seen.emplace_back(node.name, seenOf(node, node.CanvasBox()));
        }
        if (const Text* text = node.Find<Text>(); text && text->IsLive()) {
          // Measures the letters, not the box laid out for them, which can be larger and reach
          // under the notice without any harm.
          seen.emplace_back(text->Name(), seenOf(node, text->InkBox()));
        }
      });
      const Guide& guide = *The<Guide>();
      if (guide.speaker->IsShown()) {
        seen.emplace_back("bubble", guide.speaker->Child(0).CanvasBox());
        seen.emplace_back("foreman", guide.speaker->Child("foreman").Get<Figure>().CanvasBox());
      }
      if (!game.IsOpen(row.screen) || !ToldOfAFailedSave(game)) faults << row.screen << ": not told\n";
      for (const auto& [name, box] : seen) {
        if (box.Touches(notice.CanvasBox())) faults << row.screen << ": the notice covers " << name << "\n";
      }

      LimitFileSize(RLIM_INFINITY);
      game->Wait(2);
      if (ToldOfAFailedSave(game)) faults << row.screen << ": still told\n";
      // Compared with the state before the limit: a button that kept its shrunken place or size
      // would show here.
      if (where(game->Buttons()) != before) faults << row.screen << ": not back in place\n";
    }
    std::cerr << faults.str();
    _exit(faults.str().empty() ? 0 : 1);
  };
  EXPECT_EXIT(play(), testing::ExitedWithCode(0), "could not be saved");
}

// Under the notice all is drawn smaller, and the guide with it: his hand still points at the step's button, and the tap
// lands on it.
TEST(Record, UnderTheNoticeTheGuideStillPointsAtTheStepsButton) {
  const auto play = [] {
    std::signal(SIGXFSZ, SIG_IGN);
    Game game;
    game.Start();
    LimitFileSize(1000);
    game->Wait(2);
    // Up to a step in the upper half of the screen, where the canvas moves most.
    const std::string wanted = "OpenCaveHeroes";
    // Gives the guide up to 30 s. A tap is made only while a single button is live, which is how
    // the guide leads; once it is the wanted one, the remaining turns just wait.
    for (int turn = 0; turn < 100; ++turn) {
      game->Wait(0.3);
      const auto buttons = game->Buttons();
      if (buttons.size() == 1 && buttons[0].name != wanted) game->Tap(buttons[0].name);
    }
    const Guide& guide = *The<Guide>();
    const auto buttons = game->Buttons();
    const Node* step = nullptr;
    game->scene().canvas().Visit([&](Node& node) {
      if (node.name == wanted && node.IsShown()) step = &node;
    });
    const Rect hand = guide.pointer->Child(0).Child(0).CanvasBox();
    // The hand must stand beside the button: the boxes do not touch, yet they do once the hand's
    // is grown by 30.
    const bool pointed = step && buttons.size() == 1 && buttons[0].name == wanted && guide.pointer->IsShown() &&
                         !hand.Touches(step->CanvasBox()) && hand.Grown(30).Touches(step->CanvasBox());
    game->Tap(wanted);
    // Read before the limit is lifted, since the ribbon goes with the next save that succeeds.
    const bool told = ToldOfAFailedSave(game);
    LimitFileSize(RLIM_INFINITY);
    _exit(pointed && told && game.IsOpen("CaveHeroes") ? 0 : 1);
  };
  EXPECT_EXIT(play(), testing::ExitedWithCode(0), "could not be saved");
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
  // With the backend off, the start cannot learn of these 200 s and plays on from 170.
  cloud.Put({{"SaveGame", Save().Text()}, {"TotalPlaytime", "200"}});
  game.Start(Save().Set("playTimeSeconds", 170));
  Host().backend = Cloud(game).backend;  // The network is back.
  game->Wait(25);
  // 170 and 25 make about 195 s, still short of 200, so the longer copy has to be untouched.
  EXPECT_EQ(cloud.Get()["TotalPlaytime"], "200");
  game.WaitUntil([] { return State::gvPlayTimeSeconds == 201; }, 10);
  // A moment for the request to finish; it is well under a second, so the stored record is still
  // the one that was sent.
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
  // Ends halfway between two saves, so the value set next is not yet on the device when the game
  // is told to end.
  game->Wait(1.5);
  State::gvSuperCash = 77;  // After the last save of a second.
  EndGame(game->platform());
  game.Close();

  game.options.backend = "embedded";
  Cloud cloud(game);
  // With 10 s this copy is shorter than the local save and must lose at the start, then be
  // replaced by the one holding 77.
  cloud.Put({{"SaveGame", Save().Set("SuperCash", 6).Text()}, {"TotalPlaytime", "10"}});
  game.Start();
  EXPECT_EQ(game.Text("supercash_text"), "77");
  // The cloud copy has been sent once the play time is past 180, as the save began at 170.
  ASSERT_TRUE(game.WaitUntil([] { return State::gvPlayTimeSeconds > 180; }, 15));
  game->Wait(0.1);
  EXPECT_THAT(cloud.Get()["SaveGame"], testing::HasSubstr("\"SuperCash\":77.0"));
}

}  // namespace
