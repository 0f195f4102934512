#include <chrono>
#include <random>
#include <thread>

#include "platform/Platform.h"
#include "platform/engine/Fault.h"
#include "platform/engine/Stage.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/SdlMessageBox.h"
#include "platform/sdl/SdlSpeaker.h"
#include "platform/storage/DataFolder.h"
#include "scenes/Game.h"

namespace {

// Plays sixty frames a second whatever the display does, and sleeps in between. What moves by itself is drawn at
// half that rate unless the player has just touched the game; a frame that shows nothing new is not drawn at all.
// A touch wakes the game, and the next frame is played and drawn at once rather than when it is due, so that the
// frame that answers it comes soonest; the frames of play keep their pace.
void Play(Platform& platform, Display& display) {
  using Time = std::chrono::steady_clock;
  constexpr auto kFrame = std::chrono::nanoseconds(1'000'000'000 / kFramesPerStep);
  constexpr auto kLongestCatchUp = 15 * kFrame, kNapWhileMinimised = 12 * kFrame;

  auto due = Time::now();
  int undrawn = 0;  // Frames played since the last one drawn.
  while (display.ReadInput(platform.stage->scene().input()) && !platform.quitRequested) {
    const auto now = Time::now();
    if (platform.stage->scene().input().IsTouchWaiting() && due > now && due - now <= kFrame) {
      platform.Frame();
      due += kFrame, ++undrawn;
    }
    for (due = std::max(due, now - kLongestCatchUp); due <= now; due += kFrame, ++undrawn) platform.Frame();
    platform.SetPaused(display.IsMinimised());
    if (display.IsMinimised()) {
      std::this_thread::sleep_until(due + kNapWhileMinimised);
      continue;
    }
    if (display.MustDraw() || (undrawn > 0 && (display.IsLively() || undrawn >= Display::kFramesPerQuietDrawing))) {
      display.Draw(platform.stage->scene());
      display.Present();
      undrawn = 0;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - Time::now()).count();
    if (left > 0 && display.WaitForEvent(int(left))) continue;
    std::this_thread::sleep_until(due);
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
  EndGame(platform);
  return 0;
} catch (const std::exception& error) {
  return TellWhyItStopped(error, *SystemMessageBox());
}
