#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/engine/Scene.h"
#include "platform/sdl/Display.h"
#include "platform/storage/Preferences.h"
#include "support/Game.h"
#include "support/Saves.h"

namespace {

using Seconds = std::chrono::duration<double>;
using Time = std::chrono::steady_clock;

// A late game played as the window plays it: every frame of play, and every second one drawn while nothing is
// touched. It is started once, drawn all through its loading bar, and shared by the benchmarks below.
class Window {
 public:
  static Window& Shared() {
    static Window window;
    return window;
  }

  Game game;

  // Plays and draws as the window does while nothing is touched.
  void Rest(double seconds) {
    for (int frame = 0; frame < seconds * kFramesPerStep; ++frame) {
      game->Wait(kDeltaTime);
      if (frame % 2 == 1) Draw();
    }
  }

  // From the release of a tap on the button to the end of the first frame drawn after it, as the window plays it.
  double Answer(const std::string& button) {
    const auto start = Time::now();
    game->Tap(button);  // Plays the frame that takes the tap, and the one after it.
    while (!Draw()) game->Wait(kDeltaTime);
    const double seconds = Seconds(Time::now() - start).count();
    return seconds;
  }

  // Frames of play and their drawing while a finger drags the shaft down and up again; the slowest of them.
  double WorstFrameOfADrag() {
    Input& input = game->scene().input();
    const Transform toPixels = CanvasToPixels(game->platform().CanvasSize(), game->platform().options.ScreenSize());
    const auto at = [&](float y) { return toPixels.Undo({450, y}); };
    input.Post({InputEvent::Press, at(1100)});
    double worst = 0;
    for (int frame = 0; frame < 120; ++frame) {
      const auto start = Time::now();
      input.Post({InputEvent::Move, at(1100 - 8 * float(frame < 60 ? frame : 120 - frame))});
      game->Wait(kDeltaTime);
      Draw();
      worst = std::max(worst, Seconds(Time::now() - start).count());
    }
    input.Post({InputEvent::Release, at(1100)});
    return worst;
  }

 private:
  // Drawn through the loading bar, as the window draws it.
  Window() {
    game.Open().platform().preferences->Set("GameData", LateGame().Set("GameRated", 1).Text());
    game->Start();
    if (game.IsOpen("Consent")) game->Tap("UserHasConsented");
    while (!game->scene().screens.contains("Main")) Rest(kDeltaTime * 2);
    Rest(3);
  }

  bool Draw() {
    const bool drawn = game->display().Draw(game->scene()).drawn;
    if (drawn) game->display().Finish();
    return drawn;
  }
};

// A screen, the taps from Main that open it, the last of them timed, and the taps on Close that lead back, the first
// of them timed.
struct Visit {
  const char* screen;
  std::vector<std::string> way;
  size_t closes = way.size();
};

const Visit kVisits[] = {
    {"Settings", {"OpenSettings"}},
    {"Elevator", {"OpenElevator"}},
    {"Bank", {"OpenBank"}},
    {"CaveInfo", {"OpenCaveInfo"}},
    {"CaveHeroes", {"OpenCaveHeroes"}},
    {"HeroUpgrade", {"OpenHeroUpgrade"}},
    {"Summon", {"OpenSummon"}},
    {"Album", {"OpenAlbum"}},
    {"AlbumHero", {"OpenAlbum", "GetHeroViewId:6"}},
    {"Overview", {"OpenOverview"}},
    {"ElevatorManagers", {"OpenElevatorManagers"}},
    {"BankManagers", {"OpenBankManagers"}},
    {"Map", {"OpenMap"}},
    {"Training", {"OpenMap", "OpenTraining"}},
    {"Castle", {"OpenMap", "OpenCastle"}},
    {"Library", {"OpenMap", "OpenLibrary"}},
    {"ResetTower", {"OpenMap", "OpenResetTower"}},
    {"Items", {"OpenItems"}},
    {"Boosts", {"OpenBoosts"}},
    {"VideoBoost", {"OpenVideoBoost"}},
    {"X100Boost", {"OpenX100Boost"}},
    {"Cards", {"OpenCards"}},
    {"Shop", {"OpenShop"}},
    {"Missions", {"OpenMissions"}},
    {"Achievements", {"OpenMissions", "OpenAchievements"}, 1},
    {"DailyReward", {"OpenDailyReward"}},
    {"Event", {"OpenEvent"}},
    {"EventRewards", {"OpenEvent", "OpenEventRewards"}},
};

// Each screen opened for the first time, then closed: the time from the tap to the frame that answers it, in
// milliseconds. A run's screens share one game, in the order of the table.
void TapToFrame(benchmark::State& state, const Visit& visit) {
  Window& window = Window::Shared();
  for (auto _ : state) {
    for (size_t tap = 0; tap + 1 < visit.way.size(); ++tap) {
      window.Answer(visit.way[tap]);
      window.Rest(1);
    }
    const double open = window.Answer(visit.way.back());
    window.Rest(1);
    const double close = window.Answer("Close");
    window.Rest(1);
    for (size_t tap = 1; tap < visit.closes; ++tap) {
      window.Answer("Close");
      window.Rest(0.5);
    }
    state.SetIterationTime(open);
    state.counters["open ms"] = 1000 * open;
    state.counters["close ms"] = 1000 * close;
  }
}

const bool kRegistered = [] {
  for (const Visit& visit : kVisits) {
    benchmark::RegisterBenchmark((std::string("TapToFrame/") + visit.screen).c_str(), TapToFrame, visit)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

void WorstFrameOfADragOnMain(benchmark::State& state) {
  Window& window = Window::Shared();
  for (auto _ : state) {
    const double worst = window.WorstFrameOfADrag();
    state.SetIterationTime(worst);
    state.counters["worst frame ms"] = 1000 * worst;
    window.Rest(1);
  }
}
BENCHMARK(WorstFrameOfADragOnMain)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
