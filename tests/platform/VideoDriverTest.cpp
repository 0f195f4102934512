// The window opens under whatever video driver the player sets, with no desktop at all, and the game refuses to start
// only where there is nothing to show it on: X11 with no X display, or a driver that SDL falls back to by itself and
// that shows nothing.

#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/sdl/Display.h"
#include "support/Game.h"
#include "support/Leaks.h"

namespace {

TEST(VideoDriver, ThePlayersOwnOpensTheWindowAndNoneOpensItOnNothing) {
  [[maybe_unused]] UncheckedLeaks unchecked;
  Game game;
  const Platform& platform = game.Open().platform();
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  const auto opens = [&](const char* driver) {
    SCOPED_TRACE(driver ? driver : "none set");
    driver ? setenv("SDL_VIDEODRIVER", driver, 1) : unsetenv("SDL_VIDEODRIVER");
    try {
      Display display(Display::kWindow, platform.CanvasSize(), {450, 800});
      return true;
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr("no display"));
      return false;
    }
  };
  EXPECT_TRUE(opens("offscreen"));
  EXPECT_FALSE(opens("x11"));
  EXPECT_FALSE(opens(nullptr));
}

}  // namespace
