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

// A frame of 800 still sprites under 200 that move, and of 2 and 4 times as many, once what stands still is in its
// picture: the parting of the frame into the two grows with the pieces, not with their square.
void ArrangeStillAndMovingPieces(benchmark::State& state) {
  Game game;
  Display& display = game.Open().display();
  Scene scene({800, 1423});
  const int times = state.range();
  // Half of the still ones lie under what moves and half over it, which keeps parts of them out of the picture.
  const auto still = [&](int from, int to) {
    for (int i = from; i < to; ++i) {
      const Vec2 at{i % 32 * 24.f - 372, i / 32 % 50 * 28.f - 690};
      kit::Icon(scene.canvas(), "faces/" + std::to_string(i % 40 + 1), at, 40 - 4 * (i / 1600));
    }
  };
  still(0, 400 * times);
  std::vector<Node*> moving;
  for (int i = 0; i < 200 * times; ++i) {
    moving.push_back(&kit::Icon(scene.canvas(), "skills/hero-" + std::to_string(i % 40 + 1), {}, 32).node());
  }
  still(400 * times, 800 * times);
  scene.Begin();
  int frame = 0;
  const auto step = [&] {
    ++frame;
    for (size_t i = 0; i < moving.size(); ++i) {
      moving[i]->position = {float((i * 37 + frame * 3) % 760) - 380, float((i * 53 + frame) % 1380) - 690};
    }
    return display.Draw(scene);
  };
  for (int settle = 0; settle < 400; ++settle) step();
  display.Finish();
  double over = 0, remade = 0, calls = 0, frames = 0;
  for (auto _ : state) {
    const Display::Figures figures = step();
    over += figures.overStill, remade += figures.remade, calls += figures.drawCalls;
    ++frames;
    display.Finish();
  }
  state.counters["over the still picture"] = over / frames;
  state.counters["remade"] = remade / frames;
  state.counters["draw calls"] = calls / frames;
  state.counters["pieces"] = 1000 * times;
}
BENCHMARK(ArrangeStillAndMovingPieces)
    ->ArgName("times")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
