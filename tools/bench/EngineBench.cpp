#include <benchmark/benchmark.h>

#include "platform/sdl/Display.h"
#include "production/FigureClips.h"
#include "scenes/kit/Kit.h"
#include "support/Game.h"

namespace {

// One frame's logic with 200 walking figures, 25 of them on screen, beside that many hidden objects.
void FrameOfFigures(benchmark::State& state) {
  Game game;
  game.Open();
  Scene scene({800, 1423});
  for (int i = 0; i < 200 + state.range(); ++i) {
    Node& node = scene.canvas().AddChild("figure", {i % 5 * 150.f - 300, 600 - i / 5 * 300.f}).SetActive(i < 200);
    node.Add<Figure>("monsters/forest-1", MonsterClips()).SetInteger("State", kWalk);
  }
  scene.Begin();
  for (auto _ : state) scene.Frame();
}
BENCHMARK(FrameOfFigures)->ArgName("hidden")->Arg(0)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void Draw400SpritesAnd40Labels(benchmark::State& state) {
  Game game;
  Display& display = game.Open().display();
  Scene scene({800, 1423});
  for (int i = 0; i < 400; ++i) {
    const Vec2 at{i % 16 * 48.f - 360, i / 16 * 56.f - 670};
    kit::Icon(scene.canvas(), (i % 2 ? "faces/" : "skills/hero-") + std::to_string(i / 2 % 40 + 1), at, 64);
    if (i % 10 == 0) kit::Label(scene.canvas(), "Level " + std::to_string(i), at, {200, 40}, kit::Bold(28));
  }
  scene.Begin();
  for (auto _ : state) {
    display.DrawWhole();  // The scene stands still, and would otherwise be drawn once.
    state.counters["draw calls"] = display.Draw(scene).drawCalls;
    display.Finish();
  }
}
BENCHMARK(Draw400SpritesAnd40Labels)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
