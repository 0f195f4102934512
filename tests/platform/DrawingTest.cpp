// What the display draws, and when: a frame that is on screen already is not drawn again, what stands still is
// drawn from a picture with the very pixels it would have had, and the window's events draw it whole.

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "platform/engine/Scene.h"
#include "platform/figures/Figure.h"
#include "platform/sdl/Display.h"
#include "scenes/heroes/HeroWidgets.h"
#include "scenes/kit/Kit.h"
#include "support/Game.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

std::string Bytes(const std::filesystem::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

Save FifthArea(int caves) {
  Save save = Save().Area(5).Caves(caves).Levels(300, 300);
  for (int cave = 1; cave <= caves; ++cave) save.Hero(30 + cave % 11, 2900, cave);
  return save;
}

struct Drawing : testing::Test {
#ifdef __SANITIZE_ADDRESS__
  // The software GL driver keeps some of what it takes to the end; that is not ours to free. First in, last out.
  struct Unchecked {
    Unchecked() { __lsan_disable(); }
    ~Unchecked() { __lsan_enable(); }
  } unchecked;
#endif

  Game game;
  Display& display = game.Open().display();
};

TEST_F(Drawing, AFrameThatIsOnScreenAlreadyIsNotDrawnAgain) {
  Scene scene({800, 1423});
  Node& icon = kit::Icon(scene.canvas(), "faces/1", {}, 64).node();
  kit::Label(scene.canvas(), "Level 1", {0, 100}, {200, 40}, kit::Bold(28));
  scene.Begin();

  EXPECT_TRUE(display.Draw(scene).drawn);
  const Display::Figures again = display.Draw(scene);
  EXPECT_FALSE(again.drawn);
  EXPECT_EQ(again.drawCalls, 0);

  icon.position.x += 1;
  EXPECT_TRUE(display.Draw(scene).drawn);
  EXPECT_FALSE(display.Draw(scene).drawn);
  display.DrawWhole();
  EXPECT_TRUE(display.Draw(scene).drawn);
}

TEST_F(Drawing, TheWindowsEventsDrawItWholeAndATouchAtTheFullRate) {
  Scene scene({800, 1423});
  kit::Icon(scene.canvas(), "faces/1", {}, 64);
  scene.Begin();
  display.Draw(scene);
  EXPECT_FALSE(display.MustDraw());
  EXPECT_FALSE(display.IsLively());

  for (const Uint8 happening : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_RESTORED,
                                SDL_WINDOWEVENT_DISPLAY_CHANGED}) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = happening;
    SDL_PushEvent(&event);
    display.ReadInput(scene.input());
    EXPECT_TRUE(display.MustDraw()) << int(happening);
    EXPECT_TRUE(display.Draw(scene).drawn) << int(happening);
    EXPECT_FALSE(display.MustDraw());
  }

  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.state = SDL_PRESSED;
  SDL_PushEvent(&press);
  display.ReadInput(scene.input());
  EXPECT_TRUE(display.IsLively());
}

TEST_F(Drawing, WhatStandsStillIsDrawnFromAPictureWithTheSamePixels) {
  game.Start(FifthArea(30));
  // The second of two frames in a row drawn over the picture, which the first made.
  Display::Figures last, figures;
  for (int frame = 0; frame < 900 && !(last.overStill && figures.overStill); ++frame) {
    game->Wait(kDeltaTime);
    last = std::exchange(figures, display.Draw(game->scene()));
  }
  ASSERT_TRUE(figures.overStill);
  EXPECT_TRUE(figures.drawn);
  EXPECT_LT(figures.blended, 1);  // What moves, over the picture.

  const std::filesystem::path kept = game.options.data / "kept.png", whole = game.options.data / "whole.png";
  ASSERT_TRUE(display.SavePicture(kept));
  display.DrawWhole();
  EXPECT_FALSE(display.Draw(game->scene()).overStill);
  ASSERT_TRUE(display.SavePicture(whole));
  EXPECT_TRUE(Bytes(kept) == Bytes(whole));
}

TEST_F(Drawing, UnderAPopupWhatStandsStillIsDrawnAFewTimesASecond) {
  game.Start(FifthArea(30));
  game->Tap("OpenSettings");
  game->Wait(1);
  int drawn = 0;
  for (int frame = 0; frame < 120; ++frame) {
    game->Wait(kDeltaTime);
    drawn += display.Draw(game->scene()).drawn;
  }
  EXPECT_LE(drawn, 10);
}

// A hero never owned is one black shape at three quarters, over white: where her parts overlap she is no darker. So
// she is in the first frame, drawn whole, and in a later one, in which only she has moved.
TEST_F(Drawing, ASeeThroughFigureIsOneShapeWithoutSeams) {
  const std::filesystem::path file = game.options.data / "shape.png";
  const uint8_t kOnce = 255 - 191;  // White under one cover of black at 191 of 255.
  const auto expectOneShape = [&] {
    ASSERT_TRUE(display.SavePicture(file));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(IMG_Load(file.c_str()), SDL_FreeSurface);
    ASSERT_TRUE(picture && picture->format->BytesPerPixel == 3);
    int darkest = 255, once = 0;
    for (int y = 0; y < picture->h; ++y) {
      const auto* row = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch;
      for (int x = 0; x < picture->w * 3; ++x) {
        darkest = std::min<int>(darkest, row[x]);
        once += std::abs(row[x] - kOnce) <= 2;
      }
    }
    EXPECT_GE(darkest, kOnce - 2);
    EXPECT_GT(once, 3 * 20000);  // Her body, in the three colours.
  };
  for (const int hero : {3, 17, 38}) {
    SCOPED_TRACE(hero);
    Scene scene({800, 1423});
    scene.canvas().Add<Shade>(Color::Hex(0xffffff));
    Figure& figure = HeroRig(scene.canvas(), {0, -300}, 2);
    figure.SetRig("heroes/" + std::to_string(hero));
    figure.tint = Color::Hex(0x000000, 0.75f);
    scene.Begin();
    display.DrawWhole();
    EXPECT_TRUE(display.Draw(scene).drawn);
    expectOneShape();
    EXPECT_FALSE(display.Draw(scene).drawn);  // Her picture is kept, and the frame is the one on screen.

    figure.node().position.x += 150;
    EXPECT_TRUE(display.Draw(scene).drawn);
    expectOneShape();
    figure.tint = Color::Hex(0x000000, 0.5f);
    EXPECT_TRUE(display.Draw(scene).drawn);
  }
}

}  // namespace
