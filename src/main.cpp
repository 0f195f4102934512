#include <chrono>
#include <random>
#include <thread>

#include "platform/Platform.h"
#include "platform/engine/Fault.h"
#include "platform/engine/Stage.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/SdlSpeaker.h"
#include "platform/storage/DataFolder.h"
#include "scenes/Game.h"

namespace {

// Plays sixty frames a second whatever the display does, and sleeps in between.
void Play(Platform& platform, Display& display) {
  using Time = std::chrono::steady_clock;
  constexpr auto kFrame = std::chrono::nanoseconds(1'000'000'000 / kFramesPerStep);
  constexpr auto kLongestCatchUp = 15 * kFrame, kNapWhileMinimised = 12 * kFrame;

  auto due = Time::now();
  while (display.ReadInput(platform.stage->scene().input()) && !platform.quitRequested) {
    const auto now = Time::now();
    for (due = std::max(due, now - kLongestCatchUp); due <= now; due += kFrame) platform.Frame();
    platform.SetPaused(display.IsMinimised());
    if (display.IsMinimised()) {
      std::this_thread::sleep_until(due + kNapWhileMinimised);
    } else {
      display.Draw(platform.stage->scene());
      display.Present();
      std::this_thread::sleep_until(due);
    }
  }
}

}  // namespace

int main(int argc, char** argv) try {
  std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) return 0;
  if (options->data.empty()) options->data = DataFolder::Usual();

  const Clock clock;
  Platform platform(*options, clock, std::random_device()());
  Display display(Display::kWindow, platform.CanvasSize(), options->ScreenSize());
  platform.speaker = OpenSpeaker(Platform::AssetFolder() / "sound");
  platform.openUrl = OpenInBrowser;
  StartGame(platform);
  Play(platform, display);
  return 0;
} catch (const std::exception& error) {
  Log(std::string("underhoard: ") + error.what());
  return 1;
}
