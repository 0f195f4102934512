#include <benchmark/benchmark.h>

#include "heroes/HeroFunctions.h"
#include "heroes/OpenFarmInventory.h"
#include "platform/sdl/Display.h"
#include "support/Game.h"

namespace {

void OpenInventory(Game& game, int heroes) {
  Save save = Save().Caves(1);
  for (int hero = 0; hero < heroes; ++hero) save.Hero(hero % kHeroKinds + 1);
  game.Start(save);
  The<OpenFarmInventory>()->GetFarmID(1);
  game->Wait(1);
}

// With the frame that lays out the new rows and destroys the old ones.
void RebuildTheHeroList(benchmark::State& state) {
  Game game;
  OpenInventory(game, state.range());
  for (auto _ : state) {
    The<HeroFunctions>()->RebuildInventory();
    game->Wait(kDeltaTime);
  }
}
BENCHMARK(RebuildTheHeroList)->ArgName("heroes")->Arg(500)->Unit(benchmark::kMillisecond);

// Rows out of sight must cost nothing, so both lists take equally long.
void DrawTheHeroList(benchmark::State& state) {
  Game game;
  OpenInventory(game, state.range());
  for (auto _ : state) {
    game->display().DrawWhole();  // The list stands still, and would otherwise be drawn once.
    state.counters["draw calls"] = game->display().Draw(game->scene()).drawCalls;
    game->display().Finish();
  }
}
BENCHMARK(DrawTheHeroList)->ArgName("heroes")->Arg(10)->Arg(500)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
