// Tries to break the game. UNDERHOARD_SEED and UNDERHOARD_SCALE choose another and a longer run than CI's.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>

#include "platform/engine/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "state/PlayerStats.h"
#include "state/SaveData.h"
#include "support/Game.h"
#include "support/Saves.h"

namespace {

using State = GameState;

// A variable that is not set counts as 1, and one that does not begin with a number as 0.
int Setting(const char* name) { return std::getenv(name) ? std::atoi(std::getenv(name)) : 1; }

// Checks the hero table and HeroIndexIn against each other: no cave may have two heroes, and each
// cave must lead back to the row that names it. Row 0 is left out, as index 0 means an empty cave.
void CheckPlacements(const HeroTable& heroes, int firstFarmID) {
  std::map<int, int> heroOfCave;
  for (int row = 1; row < std::ssize(heroes); ++row) {
    const int farmID = heroes[row][HeroColumn::FarmID];
    if (farmID == 0) continue;
    ASSERT_NE(heroes[row][HeroColumn::Id], 0) << "a hero who is gone stands in cave " << farmID;
    ASSERT_TRUE(heroOfCave.emplace(farmID, row).second) << "two heroes stand in cave " << farmID;
  }
  for (int farmID = firstFarmID; farmID < firstFarmID + kMainAreas * kCavesPerArea; ++farmID) {
    ASSERT_EQ(State::HeroIndexIn(farmID), heroOfCave.contains(farmID) ? heroOfCave[farmID] : 0) << "cave " << farmID;
  }
}

void CheckState() {
  // The factor 1. turns the whole numbers into doubles for the list. The smallest chest count
  // speaks for all of them.
  for (const double amount : std::initializer_list<double>{
           State::gvCash, State::gvEventCash, State::gvSuperCash, State::gvEventGems, 1. * State::gvCastleKeys,
           1. * State::gvHeroTickets, 1. * State::gvFreeEventHeroes, 1. * State::gvEventPoints,
           1. * State::gvResearchPoints, 1. * std::ranges::min(State::gvChestArray), State::gvIdleCash}) {
    // NaN fails the comparison, and infinity passes it but fails isfinite.
    ASSERT_TRUE(amount >= 0 && std::isfinite(amount)) << amount;
  }
  CheckPlacements(State::gvHeroArray, 1);
  CheckPlacements(State::gvEventHeroArray, kMainAreas * kCavesPerArea + 1);
}

// Plays at random, and remembers its last deeds for the report.
class Monkey {
 public:
  Monkey(Game& game, int seed) : game_(game), random_(seed) {}
  ~Monkey() {
    // An exception on its way out has not been recorded as a failure yet, so it is asked for
    // separately.
    if (!testing::Test::HasFailure() && !std::uncaught_exceptions()) return;
    std::cerr << "Last deeds:" << deeds_.substr(deeds_.size() - std::min<size_t>(deeds_.size(), 900)) << '\n';
  }

  void Play(int actions, bool restarts) {
    // An ASSERT leaves only the function it stands in. Asking for failures here ends the play at
    // the first one, so the deeds reported are those that led to it.
    for (int action = 1; action <= actions && !testing::Test::HasFailure(); ++action) {
      Act(restarts);
      CheckState();
      if (action % 250 == 0) FindTheWayBack();
    }
  }

 private:
  void Note(const std::string& deed) {
    // At least 2000 characters remain after the cut, more than the 900 that the report prints.
    if (deeds_.size() > 4000) deeds_.erase(0, 2000);
    deeds_ += " " + deed;
  }
  Vec2 AnyPixel() { return {random_.Range(0.f, 900.f), random_.Range(0.f, 1600.f)}; }
  // The last span sets the clock back.
  int AnySpan() { return std::array{30, 10 * kMinute, 3 * kHour, kDay, 4 * kDay, -2 * kHour}[random_.Range(0, 6)]; }

  void Act(bool restarts) {
    // Out of 1000 rolls 850 tap a button, 30 tap and 15 drag anywhere, 20 go back, 75 wait, 7 move
    // the clock and 3 restart. Where restarts are not allowed, those 3 move the clock too.
    const int roll = random_.Range(0, 1000);
    if (roll < 850) {
      TapAButton();
    } else if (roll < 880) {
      Note("point"), game_->Tap(AnyPixel());
    } else if (roll < 895) {
      Note("drag"), game_->Drag(AnyPixel(), AnyPixel());
    } else if (roll < 915) {
      Note("back"), game_->PressBackKey();
    } else if (roll < 990) {
      Note("wait"), game_->Wait(roll < 980 ? random_.Range(0.1f, 1.5f) : 6);
    } else if (roll < 997 || !restarts) {
      const int span = AnySpan();
      Note("clock:" + std::to_string(span)), game_->MoveClock(span);
    } else {
      Note("restart"), game_->MoveClock(AnySpan());
      game_.Close();
      game_.Start();
    }
    game_->TakeJournal();
  }

  // Every name is as likely as any other, or the thirty caves would take most taps.
  void TapAButton() {
    std::map<std::string, std::vector<const Button*>> byName;
    const std::vector<Node*> screens = game_->scene().canvas().DrawOrder();
    // From the last drawn screen to the first, so the one on top is tried before those it covers.
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
      (*screen)->Visit([&](Node& node) {
        if (const Button* button = node.Find<Button>(); button && button->interactable)
          byName[node.name].push_back(button);
      });
      while (!byName.empty()) {
        // Extracting takes the name out whether or not the tap succeeds, so the loop ends once
        // each name has had one try.
        const auto chosen = byName.extract(std::next(byName.begin(), random_.Range(0, std::ssize(byName))));
        if (!game_->TryTap(*chosen.mapped()[random_.Range(0, std::ssize(chosen.mapped()))])) continue;
        return Note(chosen.key());
      }
    }
    game_->Wait(0.5);
  }

  // A random walk that takes Close whenever it can and any other button where there is none. If
  // 600 tries do not reach the main screen, the player counts as trapped.
  void FindTheWayBack() {
    for (int tries = 0; game_.TopScreen() != "Main"; ++tries) {
      ASSERT_LT(tries, 600) << "no way back from " << testing::PrintToString(game_->Screens());
      if (game_->CanTap("Close")) {
        Note("Close"), game_->Tap("Close");
      } else {
        TapAButton();
        game_->Wait(0.5);
      }
    }
  }

  // The Game and not its Player, since a restart replaces the Player.
  Game& game_;
  Random random_;
  std::string deeds_;
};

void LetTheMonkeyPlay(const std::optional<Save>& save) {
  Game game;
  game.options.platform = PlatformKind::Android;
  game.seed = Setting("UNDERHOARD_SEED");
  save ? game.Start(*save) : game.Start();
  Monkey(game, Setting("UNDERHOARD_SEED")).Play(2000 * Setting("UNDERHOARD_SCALE"), true);
}

// The empty braces make an optional without a save, so this one starts on an empty folder.
TEST(RandomPlay, FromANewGame) { LetTheMonkeyPlay({}); }
TEST(RandomPlay, FromTheMiddle) { LetTheMonkeyPlay(MiddleGame()); }
TEST(RandomPlay, FromALateGame) { LetTheMonkeyPlay(LateGame()); }

std::string Mangled(std::string text, Random& random) {
  constexpr std::array kNumbers{"0",   "1",  "2",   "5",     "7",          "13",   "31",    "41",  "151",
                                "300", "-1", "0.5", "99999", "2147483647", "1e30", "1e308", "null"};
  for (int edits = random.Range(1, 40); edits > 0; --edits) {
    // From a key, so that the small fields are hit as often as the long tables.
    size_t at = 0;
    // Steps over 1 to 197 key ends, starting from the front each time.
    for (int key = random.Range(0, 197); key >= 0; --key) at = std::min(text.find("\":", at + 1), text.size() - 1);
    const size_t end = std::min(text.find(",\"", at), text.size());
    if (text.compare(at + 2 > text.size() ? at : at + 2, 5, "false") == 0) {
      text.replace(at + 2, 5, "true");
      continue;
    }
    at = text.find_first_of("0123456789", text[at + 2] == '"' ? random.Range(int(at), int(end)) : at);
    // The value has no digit before the next key, so this edit changes nothing.
    if (at >= end) continue;
    while (std::string_view("0123456789.-e").find(text[at - 1]) != std::string_view::npos) --at;
    // The loop above went back to the number's first character, so the number is replaced whole:
    // 2.5e3 hit at its 5 becomes 13, not 2.13.
    text.replace(at, text.find_first_not_of("0123456789.-e", at) - at, kNumbers[random.Range(0, kNumbers.size())]);
  }
  const int somewhere = random.Range(0, text.size());
  if (random.Value() < 0.05f) text.erase(somewhere, random.Range(1, 200));
  // The erasure may have left the text shorter than `somewhere`, so the remainder brings it back
  // inside.
  if (random.Value() < 0.05f) text[somewhere % text.size()] = static_cast<char>(random.Range(0, 256));
  return text;
}

TEST(MangledRecords, LoadAndPlayOrAreSetAside) {
  std::string sound;
  {
    Game game;
    game.Start(LateGame());
    // Taken while the game that filled the state is still running.
    sound = SaveData::Write();
  }
  Random random(Setting("UNDERHOARD_SEED"));
  for (int round = 0; round < 30 * Setting("UNDERHOARD_SCALE") && !HasFailure(); ++round) {
    const std::string text = Mangled(sound, random);
    // A later record replaces the earlier one under the same key, and the loop stops at a failure,
    // so the report holds the record that failed.
    RecordProperty("record", text);  // In the report of --gtest_output.
    Game game;
    game.Open().platform().preferences->Set("GameData", text);
    game.Start();
    Monkey(game, round).Play(60, false);
    EXPECT_TRUE(SaveData::Parse(SaveData::Write()));
  }
}

TEST(AKilledGame, ComesBackAtMostOneStepBehind) {
  Game game;
  game.Start(Save().Caves(1).Hero(1, 1, 1));
  // Leaves a record on the folder and no open run, so that each child starts the game by itself.
  game.Close();
  for (int kill = 0; kill < 20 * Setting("UNDERHOARD_SCALE"); ++kill) {
    int steps[2];
    ASSERT_EQ(pipe(steps), 0);
    const pid_t player = fork();
    if (player == 0) {
      game.Start();
      // A number goes into the pipe only after the save that holds it has returned; the first is
      // the one that was loaded.
      while (write(steps[1], &State::gvPlayTimeSeconds, sizeof(int)) > 0) {
        ++State::gvPlayTimeSeconds;  // Saves back to back, so that the blow lands in one.
        The<PlayerStats>()->ManageDataSave();
      }
      // Keeps the child from going on into the parent's half of the loop.
      _exit(1);
    }
    // With this end left open, the reading loop below would never see the end of the pipe.
    close(steps[1]);
    int saved = 0;
    ASSERT_GT(read(steps[0], &saved, sizeof saved), 0);
    // The blow falls at another moment each time, from 1 ms after the first report to about 3.6 ms
    // at the twentieth kill.
    usleep(1000 + kill * 137 % 9000);
    ::kill(player, SIGKILL);
    // Once the child is gone nothing writes any more, and the loop below reads up to the last
    // number it reported.
    waitpid(player, nullptr, 0);
    while (read(steps[0], &saved, sizeof saved) > 0) continue;
    close(steps[0]);

    const std::optional<SaveData> record = SaveData::Parse(game.Open().platform().preferences->GetString("GameData"));
    ASSERT_TRUE(record);
    // The record may be one ahead of the report: killed after reporting 1007, the player may have
    // 1007 or 1008 on disk, but not 1006.
    ASSERT_GE(record->PlayTime(), saved);
    game.Close();
  }
}

}  // namespace
