// What the display draws, and when: a frame that is on screen already is not drawn again, what stands still is
// drawn from a picture with the very pixels it would have had, and the window's events draw it whole.

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "platform/engine/Scene.h"
#include "platform/figures/Figure.h"
#include "platform/sdl/Atlas.h"
#include "platform/sdl/Batches.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/KeptPictures.h"
#include "platform/ui/Pictures.h"
#include "scenes/heroes/HeroWidgets.h"
#include "scenes/kit/Kit.h"
#include "support/Game.h"
#include "support/Leaks.h"
#include "support/Saves.h"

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

// A window that is not shown, with a renderer of the kind that the game's would be.
struct HiddenWindow {
  HiddenWindow(int width, int height)
      : window(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN)),
        renderer(window ? SDL_CreateRenderer(window.get(), -1, 0) : nullptr) {}
  SdlPointer<SDL_Window, SDL_DestroyWindow> window;
  SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer;
};

// The pixels of the batches drawn into a picture of the screen's size, as a kept picture is drawn.
std::vector<uint32_t> DrawnInAPicture(BatchDrawer& drawer, Batches batches) {
  SDL_Renderer* renderer = drawer.renderer();
  int width, height;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  SdlPointer<SDL_Texture, SDL_DestroyTexture> target(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  SDL_SetRenderTarget(renderer, target.get());
  drawer.BeginFrame();
  drawer.Draw(batches);
  std::vector<uint32_t> pixels(size_t(width) * height);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
  SDL_SetRenderTarget(renderer, nullptr);
  return pixels;
}

struct Drawing : testing::Test {
  // Plays and draws each frame for so long, then lets the reading ahead finish.
  void Play(double seconds) {
    for (int frame = 0; frame < seconds * kFramesPerStep; ++frame) {
      game->Wait(kDeltaTime);
      display.Draw(game->scene());
    }
    for (int wait = 0; wait < 2000 && display.ReadingAhead().second > 0; ++wait) SDL_Delay(5);
  }
  // Taps Close, and draws the frame that answers it: the pictures that it waited for.
  size_t PicturesMadeByClosing() {
    const size_t made = display.PicturesMadeForFrames();
    game->Tap("Close");
    display.Draw(game->scene());
    return display.PicturesMadeForFrames() - made;
  }

  UncheckedLeaks unchecked;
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
  if (!display.KeepsPictures()) GTEST_SKIP() << "this renderer draws every frame whole";
  game.Start(FifthArea(30));
  // The second of two frames in a row drawn over the picture, which the first made.
  Display::Figures last, figures;
  for (int frame = 0; frame < 900 && !(last.overStill && figures.overStill); ++frame) {
    game->Wait(kDeltaTime);
    last = std::exchange(figures, display.Draw(game->scene()));
  }
  ASSERT_TRUE(figures.overStill);
  EXPECT_TRUE(figures.drawn);
  if (display.DrawsInParts()) {
    EXPECT_LT(figures.blended, 1);   // What moves, over the picture.
    EXPECT_LT(figures.opaque, 0.9);  // Only where it changed: the back buffer holds the frame before.
  }

  const std::filesystem::path kept = game.options.data / "kept.png", whole = game.options.data / "whole.png";
  ASSERT_TRUE(display.SavePicture(kept));
  display.DrawWhole();
  EXPECT_FALSE(display.Draw(game->scene()).overStill);
  ASSERT_TRUE(display.SavePicture(whole));
  EXPECT_TRUE(Bytes(kept) == Bytes(whole));
}

// A kept picture made again is drawn anew only where what went into it changed: a frame drawn in the moment of that,
// on Main and under a popup, has the pixels of the same frame drawn whole.
TEST_F(Drawing, APictureMadeAgainInPartsHasTheSamePixels) {
  if (!display.DrawsInParts()) GTEST_SKIP() << "this renderer makes every picture whole";
  game.Start(FifthArea(30));
  const std::filesystem::path kept = game.options.data / "kept.png", whole = game.options.data / "whole.png";
  for (const bool popup : {false, true}) {
    SCOPED_TRACE(popup ? "under a popup" : "on Main");
    if (popup) {
      game->Tap("OpenSettings");
      game->Wait(1);
    }
    int remade = 0;
    for (int frame = 0; frame < 2400 && remade < 3; ++frame) {
      game->Wait(2 * kDeltaTime);
      const Display::Figures figures = display.Draw(game->scene());
      if (!figures.remade || ++remade < 3) continue;  // The first makings draw whole.
      ASSERT_TRUE(display.SavePicture(kept));
      display.DrawWhole();
      display.Draw(game->scene());
      ASSERT_TRUE(display.SavePicture(whole));
      EXPECT_TRUE(Bytes(kept) == Bytes(whole));
    }
    EXPECT_EQ(remade, 3);
  }
}

// Lost render targets leave no stale picture behind, and without them every frame is drawn whole, as it should look.
TEST_F(Drawing, LostOrMissingRenderTargetsDrawEachFrameWhole) {
  if (!display.DrawsInParts()) GTEST_SKIP() << "uncut, the still picture of this Main covers too little to be kept";
  game.Start(FifthArea(30));
  const auto overStillSoon = [&] {
    for (int frame = 0; frame < 900; ++frame) {
      game->Wait(kDeltaTime);
      const Display::Figures figures = display.Draw(game->scene());
      if (figures.overStill) return figures;
    }
    return Display::Figures{};
  };
  ASSERT_TRUE(overStillSoon().overStill);

  SDL_Event reset{};
  reset.type = SDL_RENDER_TARGETS_RESET;
  SDL_PushEvent(&reset);
  display.ReadInput(game->scene().input());
  game->Wait(kDeltaTime);
  const Display::Figures afterReset = display.Draw(game->scene());
  EXPECT_TRUE(afterReset.drawn);
  EXPECT_FALSE(afterReset.overStill);
  EXPECT_TRUE(overStillSoon().remade);  // Not the picture from before the reset.

  display.KeepNoPictures();
  const std::filesystem::path plain = game.options.data / "plain.png", whole = game.options.data / "whole.png";
  for (int frame = 0; frame < 600; ++frame) {
    game->Wait(kDeltaTime);
    const Display::Figures figures = display.Draw(game->scene());
    ASSERT_FALSE(figures.overStill || figures.remade) << frame;
  }
  game->Tap("OpenSettings");
  for (int frame = 0; frame < 120; ++frame) {
    game->Wait(kDeltaTime);
    ASSERT_FALSE(display.Draw(game->scene()).remade) << frame;
  }
  ASSERT_TRUE(display.SavePicture(plain));
  display.DrawWhole();
  display.Draw(game->scene());
  ASSERT_TRUE(display.SavePicture(whole));
  EXPECT_TRUE(Bytes(plain) == Bytes(whole));
}

// Where the window's driver does not tell what its back buffer holds after a swap, each frame that is drawn is drawn
// there whole, the still picture and what lies under a popup still kept, and it looks as drawn whole afresh.
TEST_F(Drawing, WithTheBackBufferUnknownEachFrameIsDrawnWhole) {
  game.Start(FifthArea(30));
  display.ForgetTheScreenBetweenFrames();
  const std::filesystem::path shown = game.options.data / "shown.png", whole = game.options.data / "whole.png";
  for (const bool popup : {false, true}) {
    SCOPED_TRACE(popup ? "under a popup" : "on Main");
    if (popup) game->Tap("OpenSettings");
    Display::Figures last, figures;
    for (int frame = 0; frame < 900 && !(last.overStill && figures.overStill && figures.drawn); ++frame) {
      game->Wait(kDeltaTime);
      last = std::exchange(figures, display.Draw(game->scene()));
    }
    ASSERT_TRUE(figures.overStill && figures.drawn);
    EXPECT_GE(figures.opaque + figures.blended, 1);  // Not only where it changed.
    ASSERT_TRUE(display.SavePicture(shown));
    display.DrawWhole();
    EXPECT_FALSE(display.Draw(game->scene()).overStill);
    ASSERT_TRUE(display.SavePicture(whole));
    EXPECT_TRUE(Bytes(shown) == Bytes(whole));
  }
}

// A large picture over one that has only just come waits for that one to stand a while, and then both go into the
// still picture together: it is not left out for long as if it lay over something that moves.
TEST_F(Drawing, WhatLiesOverANewcomerGoesIntoTheStillPictureWithIt) {
  if (!display.KeepsPictures()) GTEST_SKIP() << "this renderer draws every frame whole";
  Scene scene({800, 1423});
  Node& newcomer = kit::Icon(scene.canvas(), "faces/1", {0, 0}, 300).node().Hide();
  kit::Icon(scene.canvas(), "faces/2", {0, 0}, 700);
  scene.canvas().AddChild("veil", {}, {800, 1423}).Add<Shade>(Color::Hex(0x402060, 0.5f));
  Node& dot = scene.canvas().AddChild("dot", {300, -650}, {20, 20});  // Keeps the frames coming.
  dot.Add<Shade>(Color::Hex(0xffffff));
  scene.Begin();
  for (int frame = 0; frame < 20; ++frame) {
    dot.position.x = 300 + frame % 2;
    display.Draw(scene);
  }
  newcomer.Show();
  int over = 0;  // Frames drawn over the picture, with no more than the dot over it.
  for (int frame = 0; frame < 200; ++frame) {
    dot.position.x = 300 + frame % 2;
    scene.Frame();
    const Display::Figures figures = display.Draw(scene);
    over += figures.overStill && figures.blended < 0.01;
  }
  EXPECT_GT(over, 30);
}

// What stood still on Main before a popup came over it is drawn from its picture in the frames that open the popup,
// but for the tapped button's own change, and again soon after the popup goes.
TEST_F(Drawing, WhatStoodStillBeforeAPopupIsKeptAgainSoonAfterIt) {
  if (!display.DrawsInParts()) GTEST_SKIP() << "uncut, the still picture of this Main covers too little to be kept";
  game.Start(FifthArea(30));
  const auto framesUntilOverStill = [&](int most) {
    for (int frame = 1; frame <= most; ++frame) {
      game->Wait(2 * kDeltaTime);
      if (display.Draw(game->scene()).overStill) return frame;
    }
    return most + 1;
  };
  ASSERT_LE(framesUntilOverStill(900), 900);
  game->Tap("OpenSettings");
  int overStill = 0;  // Of the frames that open it, while it grows.
  for (int frame = 0; frame < 3; ++frame) {
    overStill += display.Draw(game->scene()).overStill;
    game->Wait(kDeltaTime);
  }
  EXPECT_GE(overStill, 2);
  for (int frame = 0; frame < 120; ++frame) {
    game->Wait(kDeltaTime);
    display.Draw(game->scene());
  }
  game->Tap("Close");
  EXPECT_LE(framesUntilOverStill(60), 20);
}

TEST_F(Drawing, UnderAPopupWhatStandsStillIsDrawnAFewTimesASecond) {
  if (!display.KeepsPictures()) GTEST_SKIP() << "this renderer draws every frame whole";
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

// While the game stands still, what the hidden screens show is read ahead once: room is made for a picture only where
// it fits, so none is let go to be read again.
TEST_F(Drawing, WhileTheGameStandsStillNoPictureIsReadAheadTwice) {
  game.Start(FifthArea(30));
  // Frames of play enough to look ahead once, and then until all that was asked for is read.
  const auto lookAhead = [&] {
    for (int frame = 0; frame < 20; ++frame) {
      game->Wait(kDeltaTime);
      display.Draw(game->scene());
    }
    for (int wait = 0; wait < 2000 && display.ReadingAhead().second > 0; ++wait) SDL_Delay(5);
  };
  for (int look = 0; look < 5; ++look) lookAhead();
  const size_t read = display.ReadingAhead().first;
  EXPECT_GT(read, 0);
  for (int look = 0; look < 30; ++look) lookAhead();
  EXPECT_EQ(display.ReadingAhead().first, read);
}

TEST_F(Drawing, ClosingAFullScreenReadsNothingThatItHidLongAgo) {
  game.Start(LateGame());
  Play(3);
  for (const char* over : {"OpenCastle", "OpenLibrary"}) {
    SCOPED_TRACE(over);
    game->Tap("OpenMap");
    Play(1);
    game->Tap(over);
    // Long enough that what Main shows and no frame draws would go, were it not read ahead again.
    Play(12);
    game->Tap("Close");
    Play(1);
    ASSERT_TRUE(game.IsOpen("Map"));
    const size_t read = display.PicturesReadForFrames();
    game->Tap("Close");
    display.Draw(game->scene());
    EXPECT_FALSE(game.IsOpen("Map"));
    EXPECT_EQ(display.PicturesReadForFrames(), read);
    Play(2);
  }
}

// What shows the moment a screen that covers all closes is at hand then, so that the closing waits for no picture:
// after the Map stood long enough that Main's largest pictures, which no frame drew meanwhile, would have gone; and
// after the atlas lost them all with the renderer's textures, as it loses a page that a full screen needs room from,
// since they go back into it while the game stands still.
TEST_F(Drawing, ClosingAFullScreenWaitsForNoPictureOfWhatItShows) {
  game.Start(LateGame());
  Play(3);
  game->Tap("OpenMap");
  Play(12);
  EXPECT_EQ(PicturesMadeByClosing(), 0) << "after a long stand";
  ASSERT_EQ(game.TopScreen(), "Main");
  Play(1);
  game->Tap("OpenMap");
  Play(1);
  SDL_Event reset{};
  reset.type = SDL_RENDER_DEVICE_RESET;
  SDL_PushEvent(&reset);
  display.ReadInput(game->scene().input());
  Play(6);
  EXPECT_EQ(PicturesMadeByClosing(), 0) << "after the atlas lost all";
  EXPECT_EQ(game.TopScreen(), "Main");
}

// A popup that a control in sight opens is read ahead, though the control's name does not say it: the tap that opens
// a hero's large view from the Album reads no more than what shows that hero, the parts of her figure. The rays behind
// her count among the large pictures, read before the rest: among the small ones they came after the large pictures of
// every screen, and found no room left.
TEST_F(Drawing, AHerosLargeViewIsReadAheadWhileTheAlbumShows) {
  game.Start(LateGame());
  Play(3);
  game->Tap("OpenAlbum");
  for (int look = 0; look < 4; ++look) Play(1);
  const size_t read = display.PicturesReadForFrames();
  game->Tap("GetHeroViewId:6");
  display.Draw(game->scene());
  ASSERT_TRUE(game.IsOpen("HeroView"));
  const Picture* figure = Host().pictures->Find("heroes/6");
  ASSERT_TRUE(figure);
  EXPECT_LE(display.PicturesReadForFrames(), read + figure->parts.size());
}

// The share of pixels that differ between two pictures of the screen by more than `tolerance` in a channel.
double Difference(const std::filesystem::path& a, const std::filesystem::path& b, int tolerance) {
  SDL_Surface* one = IMG_Load(a.c_str());
  SDL_Surface* other = IMG_Load(b.c_str());
  double differing = 1;
  if (one && other && one->w == other->w && one->h == other->h && one->format->format == other->format->format) {
    const int channels = one->format->BytesPerPixel;
    int64_t count = 0;
    for (int y = 0; y < one->h; ++y) {
      const auto* p = static_cast<const uint8_t*>(one->pixels) + y * one->pitch;
      const auto* q = static_cast<const uint8_t*>(other->pixels) + y * other->pitch;
      for (int x = 0; x < one->w * channels; x += channels) {
        bool differs = false;
        for (int c = 0; c < channels; ++c) differs |= std::abs(p[x + c] - q[x + c]) > tolerance;
        count += differs;
      }
    }
    differing = double(count) / (int64_t(one->w) * one->h);
  }
  SDL_FreeSurface(one);
  SDL_FreeSurface(other);
  return differing;
}

// The game's window: while it runs, the only one open.
SDL_Window* WindowOfTheGame() {
  for (Uint32 id = 1; id < 1000; ++id) {
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
  }
  return nullptr;
}

// A kept picture is of the size of the screen it was made for. The window is made narrower under a popup and wider
// again, each time in the moment between reading its events and drawing, as while the player drags its edge: the frame
// drawn then has the pixels of the frame drawn whole, and not those of what lay beneath at the other width stretched
// over this one. Only the width changes, beyond what the height lets the canvas fill, so the popup shows what it did.
TEST(Resizing, AKeptPictureIsOfTheSizeOfItsScreen) {
  [[maybe_unused]] UncheckedLeaks unchecked;
  Game game;
  game.options.screenWidth = 1000;
  Display& display = game.Open().display();
  if (!display.KeepsPictures()) GTEST_SKIP() << "this renderer draws every frame whole";
  SDL_Window* window = WindowOfTheGame();
  ASSERT_TRUE(window);
  game.Start(FifthArea(30));
  game->Tap("OpenSettings");
  const auto play = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      game->Wait(kDeltaTime);
      display.ReadInput(game->scene().input());
      display.Draw(game->scene());
    }
  };
  play(60);
  const std::filesystem::path shown = game.options.data / "shown.png", whole = game.options.data / "whole.png";
  for (const int width : {900, 1000, 900, 1000}) {
    SCOPED_TRACE(width);
    play(3);
    game->Wait(kDeltaTime);
    SDL_SetWindowSize(window, width, game.options.screenHeight);
    display.Draw(game->scene());
    ASSERT_TRUE(display.SavePicture(shown));
    display.DrawWhole();
    display.Draw(game->scene());
    ASSERT_TRUE(display.SavePicture(whole));
    EXPECT_TRUE(Bytes(shown) == Bytes(whole));
  }
}

// A popup's controls follow the wallets in the top bar beneath it: what moves there may lag behind only while the
// popup stands as it was. Under a still Elevator popup the gold rises past the price of Upgrade by play, and the first
// frame in which Upgrade is lit is the very frame drawn whole, the new gold in the top bar too.
TEST_F(Drawing, UnderAPopupAControlLightsInTheFrameThatShowsTheGoldItFollows) {
  if (!display.KeepsPictures()) GTEST_SKIP() << "this renderer draws every frame whole";
  game.Start(Save().Caves(1).Hero(31, 100, 1).Set("Cash", 200));
  game->Tap("OpenElevator");
  ASSERT_FALSE(game->CanTap("UpdateElevatorLvl"));
  for (int frame = 0; frame < 60 * 120 && !game->CanTap("UpdateElevatorLvl"); ++frame) {
    game->Wait(kDeltaTime);
    display.Draw(game->scene());
  }
  ASSERT_TRUE(game->CanTap("UpdateElevatorLvl"));
  const std::filesystem::path shown = game.options.data / "shown.png", whole = game.options.data / "whole.png";
  ASSERT_TRUE(display.SavePicture(shown));
  display.DrawWhole();
  display.Draw(game->scene());
  ASSERT_TRUE(display.SavePicture(whole));
  EXPECT_TRUE(Bytes(shown) == Bytes(whole));
}

// How the flows are drawn: by a renderer, on a screen of a size, and along one of the painter's paths.
struct Shape {
  const char* renderer;
  int width, height;
  enum Path { kKeptScreen, kUnknownBackBuffer, kNoRenderTargets } path = kKeptScreen;
};

std::string NameOf(const testing::TestParamInfo<Shape>& shape) {
  static const char* const paths[] = {"", "_UnknownBackBuffer", "_NoRenderTargets"};
  return std::string(shape.param.renderer) + "_" + std::to_string(shape.param.width) + "x" +
         std::to_string(shape.param.height) + paths[shape.param.path];
}

// Each renderer that SDL offers of those a player may meet, at the usual size, at one that puts quad edges on half
// pixels, at a tall one and at a small one; and the other paths on the first of them.
std::vector<Shape> Shapes() {
  std::vector<Shape> shapes;
  for (const char* renderer : {"opengl", "opengles2", "software"}) {
    bool offered = false;
    for (int driver = 0; driver < SDL_GetNumRenderDrivers(); ++driver) {
      SDL_RendererInfo info;
      offered |= SDL_GetRenderDriverInfo(driver, &info) == 0 && std::string_view(info.name) == renderer;
    }
    if (!offered) continue;
    for (const auto& [width, height] : {std::pair{900, 1600}, {901, 1601}, {1080, 2340}, {720, 1280}})
      shapes.push_back({renderer, width, height});
    if (shapes.size() == 4) {
      shapes.push_back({renderer, 900, 1600, Shape::kUnknownBackBuffer});
      shapes.push_back({renderer, 900, 1600, Shape::kNoRenderTargets});
    }
  }
  return shapes;
}

struct Flows : testing::TestWithParam<Shape> {
  UncheckedLeaks unchecked;
  Flows() { SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam().renderer); }
  ~Flows() override { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }
};

// Flows that open and close screens under and over a popup, played as the window plays them: each frame drawn. Right
// after a tap, the frame shown is the very frame drawn whole, byte for byte; a while after, only what moves by itself
// beneath may lag behind, which changes a small share of the screen.
TEST_P(Flows, WhatLiesUnderAPopupIsAlwaysWhatIsThere) {
  const Save fifth = FifthArea(30).Hero(11).Hero(12);
  const Save first = Save().Caves(5).Levels(50, 50).Hero(11, 100, 1).Hero(12, 100, 2).Hero(13).Set("Cash", 1e30);
  const struct {
    const char* flow;
    const Save& save;
    const char* steps;  // Buttons to tap and seconds to play.
  } flows[] = {
      {"a popup over a popup, and back to the lower one", fifth, "OpenCaveHeroes 1.5 OpenSellHero 1.5 Close 1.5"},
      {"a popup over a popup: the calendar's claim", first,
       "OpenDailyReward 1.5 OpenDailyRewardClaimMask 1.5 Close 1.5"},
      {"a popup opened just after another closed", fifth, "OpenSettings 1.5 Close 0.2 OpenElevator 1.5"},
      {"a popup opened just after a screen closed", fifth, "OpenMap 1.5 Close 0.1 OpenBank 1.5"},
      {"a screen opened under a popup", fifth, "OpenCaveHeroes 1.5 OpenSellHero 0.5 Close Close 0.1 OpenElevator 1.5"},
      {"what a tap changes under a popup", first, "OpenElevator 1.5 UpdateElevatorLvl 0.05 UpdateElevatorLvl 1.5"},
      {"a language switch", fifth, "OpenSettings 1.5 SetGerman 0.3 SetFrench 1.5 SetEnglish 1.5"},
      {"an area switch", fifth, "OpenSettings 1.5 Close OpenMap ClearAreaFarms:1 1.5 OpenSettings 1.5"},
  };
  TempFolder pictures;
  const std::filesystem::path kept = pictures.path / "kept.png", whole = pictures.path / "whole.png";
  for (const auto& [flow, save, steps] : flows) {
    SCOPED_TRACE(flow);
    Game run;
    run.options.screenWidth = GetParam().width;
    run.options.screenHeight = GetParam().height;
    Display& shown = run.Open().display();
    if (GetParam().path == Shape::kUnknownBackBuffer) shown.ForgetTheScreenBetweenFrames();
    if (GetParam().path == Shape::kNoRenderTargets) shown.KeepNoPictures();
    run.Start(save);
    // Compares the frame on screen with the same frame drawn whole. A frame that needed more pictures than the atlas
    // had room for, as an area switch may, leaves some of them out of it, and drawing it whole reads those again to
    // other places there: filtered from there, a few pixels may come out a level apart. Then the next frame is played
    // and drawn as play draws it, from the atlas as it is now, and that is compared.
    const auto difference = [&](int tolerance) {
      for (int tries = 0;; ++tries) {
        EXPECT_TRUE(shown.SavePicture(kept));
        shown.DrawWhole();
        const size_t read = shown.PicturesReadForFrames();
        shown.Draw(run->scene());
        EXPECT_TRUE(shown.SavePicture(whole));
        if (shown.PicturesReadForFrames() == read || tries == 2) return Difference(kept, whole, tolerance);
        run->Wait(kDeltaTime);
        shown.Draw(run->scene());
      }
    };
    std::istringstream words(steps);
    for (std::string word; words >> word;) {
      if (std::isdigit(static_cast<unsigned char>(word[0]))) {
        for (double played = 0; played < std::stod(word); played += kDeltaTime) {
          run->Wait(kDeltaTime);
          shown.Draw(run->scene());
        }
        EXPECT_LT(difference(25), 0.02) << "after " << word << " s";
        continue;
      }
      ASSERT_TRUE(run->CanTap(word)) << word << " on " << run.TopScreen();
      run->Tap(word);
      shown.Draw(run->scene());
      EXPECT_EQ(difference(0), 0) << "right after " << word;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Drawing, Flows, testing::ValuesIn(Shapes()), NameOf);

// A hero never owned is one black shape at three quarters, over white: where her parts overlap she is no darker. So
// she is in the first frame, drawn whole, in a later one, in which only she has moved, and once she has been opaque a
// while.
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

    // Opaque a good while, she needs no picture, and lets hers go; see-through again, she has a new one. The last
    // only, since the next scene's frames of play would start again from the first.
    if (hero != 38) continue;
    figure.tint = Color::Hex(0x000000);
    for (int frame = 0; frame < 200; ++frame) {
      scene.Frame();
      display.Draw(scene);
    }
    figure.tint = Color::Hex(0x000000, 0.75f);
    EXPECT_TRUE(display.Draw(scene).drawn);
    expectOneShape();
  }
}

// A back buffer holds the frame drawn some frames ago, as the driver tells: a frame drawn over it, only where it
// differs from that one, has the pixels of the frame drawn whole. Two buffers take turns: the frame drawn into the
// other one changed a square that the last frame keeps so, and that this buffer still has as it was.
TEST_F(Drawing, AFrameDrawnOverAnOlderOneHasThePixelsOfItDrawnWhole) {
  constexpr int kWidth = 320, kHeight = 256;
  const HiddenWindow hidden(kWidth, kHeight);
  ASSERT_TRUE(hidden.renderer);
  const auto& renderer = hidden.renderer;
  Atlas atlas(renderer.get(), [] {});
  const Atlas::Entry& white = atlas.Add(1, {1, 1, {0xffffffff}}, false);
  ASSERT_TRUE(white.texture);

  // Squares on a ground, of the colours given: the first at the top left, the last at the bottom right.
  const auto frame = [&](std::initializer_list<Uint8> reds) {
    Batches batches;
    const auto square = [&](float x, float y, float side, SDL_Color colour) {
      const SDL_FPoint uv{(white.uv.min.x + white.uv.max.x) / 2, (white.uv.min.y + white.uv.max.y) / 2};
      const SDL_Vertex corners[] = {
          {{x, y}, colour, uv}, {{x + side, y}, colour, uv},        {{x + side, y + side}, colour, uv},
          {{x, y}, colour, uv}, {{x + side, y + side}, colour, uv}, {{x, y + side}, colour, uv}};
      batches.Add({white.texture, {0, 0, kWidth, kHeight}, true, 0, 0, 0}, corners);
    };
    square(0, 0, kWidth, {20, 60, 40, 255});
    float place = 10;
    for (const Uint8 red : reds) {
      square(place, place * 0.6f, 50, {red, 90, 200, 255});
      place += 70;
    }
    return batches;
  };
  std::vector<SdlPointer<SDL_Texture, SDL_DestroyTexture>> buffers;
  for (int buffer = 0; buffer < 3; ++buffer) {
    buffers.emplace_back(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight));
    ASSERT_TRUE(buffers.back());
  }
  const auto pixels = [&] {
    std::vector<uint32_t> read(kWidth * kHeight);
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, read.data(), kWidth * 4);
    return read;
  };
  BatchDrawer drawer(renderer.get());
  KeptScreen screen;
  const auto draw = [&](int buffer, Batches batches, int behind) {
    SDL_SetRenderTarget(renderer.get(), buffers[buffer].get());
    drawer.BeginFrame();
    return screen.Draw(drawer, batches, atlas.Generation(), behind);
  };
  const Batches first = frame({10, 10, 10}), between = frame({10, 250, 10}), last = frame({10, 250, 250});
  ASSERT_TRUE(draw(0, first, 0));
  ASSERT_TRUE(draw(1, between, 0));
  ASSERT_TRUE(draw(0, last, 2));
  EXPECT_LT(drawer.cost().opaque, 0.75);  // Drawn whole, the ground alone covers 1.
  const std::vector<uint32_t> shown = pixels();
  ASSERT_TRUE(draw(2, last, 0));
  EXPECT_TRUE(shown == pixels()) << "a pixel differs";

  EXPECT_FALSE(draw(2, last, 1)) << "the buffer holds it already";
  // One further back than is remembered is drawn whole.
  for (int more = 0; more < KeptScreen::kRemembered; ++more) ASSERT_TRUE(draw(1, frame({Uint8(more)}), 1));
  ASSERT_TRUE(draw(0, last, KeptScreen::kRemembered + 1));
  EXPECT_GE(drawer.cost().opaque, 1);
  SDL_SetRenderTarget(renderer.get(), nullptr);
}

// An atlas of its own, on a small hidden window, and square pictures for it.
struct AtlasAlone {
  SdlPointer<SDL_Window, SDL_DestroyWindow> window{SDL_CreateWindow("", 0, 0, 64, 64, SDL_WINDOW_HIDDEN)};
  SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer{SDL_CreateRenderer(window.get(), -1, 0)};
  Atlas atlas{renderer.get(), [] {}};

  static Bitmap Picture(int side) { return Bitmap{side, side, std::vector<uint32_t>(side * side, 0xff405060)}; }
  // Of pictures 480 to 500 pixels on a side: with their margins, 502 wide at most, on shelves 504 high at most.
  static constexpr uint64_t kPerPage = (Atlas::kPageWidth / 502) * (Atlas::kPageHeight / 504);
  static constexpr uint64_t kToFill = kPerPage * Atlas::kMostPages;
};

// A frame that draws from every page of the atlas and still needs room empties only the page that it draws least
// from, and what it had there is read again; not all of them.
TEST_F(Drawing, AFrameThatNeedsRoomInAFullAtlasEmptiesOnePage) {
  AtlasAlone alone;
  ASSERT_TRUE(alone.renderer);
  Atlas& atlas = alone.atlas;
  // The larger ones are drawn more from their page.
  constexpr uint64_t kPictures = AtlasAlone::kToFill;
  for (uint64_t key = 1; key <= kPictures; ++key)
    atlas.Add(key, AtlasAlone::Picture(key > AtlasAlone::kPerPage ? 500 : 480), false);
  atlas.EndFrame();
  for (uint64_t key = 1; key <= kPictures; ++key) ASSERT_TRUE(atlas.Find(key)) << key;
  const uint64_t generation = atlas.Generation();
  atlas.Add(kPictures + 1, AtlasAlone::Picture(500), false);
  EXPECT_EQ(atlas.Generation(), generation + 1);
  int kept = 0;
  for (uint64_t key = 1; key <= kPictures; ++key) kept += atlas.Has(key);
  EXPECT_EQ(kept, kPictures - AtlasAlone::kPerPage);
  EXPECT_FALSE(atlas.Has(1)) << "the page drawn from least";
}

// A full screen opens over the game: it draws from every page, but the game, drawn a moment ago, keeps its page.
TEST_F(Drawing, AFullAtlasKeepsThePicturesOfWhatWasDrawnAMomentAgo) {
  AtlasAlone alone;
  ASSERT_TRUE(alone.renderer);
  Atlas& atlas = alone.atlas;
  constexpr uint64_t kPictures = AtlasAlone::kToFill, kGame = AtlasAlone::kPerPage;  // The game's are the first page's.
  for (uint64_t key = 1; key <= kPictures; ++key) atlas.Add(key, AtlasAlone::Picture(490), false);
  // The game stands a good while, then the screen opens: one picture from the second page, all of the later ones.
  for (int frame = 0; frame < 200; ++frame) {
    for (uint64_t key = 1; key <= kGame; ++key) ASSERT_TRUE(atlas.Find(key));
    atlas.EndFrame();
  }
  ASSERT_TRUE(atlas.Find(kGame + 1));
  for (uint64_t key = 2 * kGame + 1; key <= kPictures; ++key) ASSERT_TRUE(atlas.Find(key));
  atlas.Add(kPictures + 1, AtlasAlone::Picture(490), false);
  for (uint64_t key = 1; key <= kGame; ++key) EXPECT_TRUE(atlas.Has(key)) << key;
  EXPECT_FALSE(atlas.Has(kGame + 1)) << "the page drawn from least of late";
  EXPECT_TRUE(atlas.Has(kPictures));
}

// What an opaque quad hides is left out, and a large quad that it hides in part is cut down: the pixels are those of
// drawing every quad. Covers: a panel's opaque middle, placed between pixels and stretched, and one clipped by its
// scissor. Not covers: the panel with its soft edge, one turned a little, one a shade see-through.
TEST_F(Drawing, WhatAnOpaqueQuadHidesIsNotDrawnAndChangesNoPixel) {
  constexpr int kWidth = 600, kHeight = 800, kSide = 160, kEdge = 12;
  const HiddenWindow hidden(kWidth, kHeight);
  ASSERT_TRUE(hidden.renderer);
  const auto& renderer = hidden.renderer;
  Atlas atlas(renderer.get(), [] {});

  // A panel whose edge fades in, with a pattern inside that a filter reading past it would smear.
  Bitmap panel{kSide, kSide, std::vector<uint32_t>(kSide * kSide)};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int in = std::min({x, y, kSide - 1 - x, kSide - 1 - y});
      const uint32_t alpha = in >= kEdge ? 255 : in * 255 / kEdge, light = (x / 3 + y / 5) % 2 ? alpha : alpha / 3;
      panel.pixels[y * kSide + x] = alpha << 24 | light << 16 | (alpha * 2 / 3) << 8 | light;
    }
  }
  Bitmap glass{64, 64, std::vector<uint32_t>(64 * 64, 0x60303000)};
  const Atlas::Entry& panelEntry = atlas.Add(1, panel, false);
  const Atlas::Entry& glassEntry = atlas.Add(2, glass, false);
  ASSERT_TRUE(panelEntry.texture && glassEntry.texture);

  Batches batches;
  const Batch::Scissor screen{0, 0, kWidth, kHeight};
  // A quad over `place`, from the part `shares` of the entry, turned by `turn` round its middle.
  const auto quad = [&](const Atlas::Entry& entry, SDL_FRect place, SDL_FRect shares, Uint8 alpha,
                        Batch::Scissor scissor, float turn) {
    const float u = entry.uv.min.x, v = entry.uv.min.y, w = entry.uv.max.x - u, h = entry.uv.max.y - v;
    const SDL_FPoint middle{place.x + place.w / 2, place.y + place.h / 2};
    const auto corner = [&](float x, float y, float s, float t) {
      const float dx = x - middle.x, dy = y - middle.y;
      return SDL_Vertex{
          {middle.x + dx * std::cos(turn) - dy * std::sin(turn), middle.y + dx * std::sin(turn) + dy * std::cos(turn)},
          {255, 255, 255, alpha},
          {u + w * s, v + h * t}};
    };
    const float r = place.x + place.w, b = place.y + place.h, sr = shares.x + shares.w, sb = shares.y + shares.h;
    const SDL_Vertex corners[] = {corner(place.x, place.y, shares.x, shares.y), corner(r, place.y, sr, shares.y),
                                  corner(r, b, sr, sb)};
    const SDL_Vertex last = corner(place.x, b, shares.x, sb);
    const SDL_Vertex six[] = {corners[0], corners[1], corners[2], corners[0], corners[2], last};
    batches.Add({entry.texture, scissor, false, 0, 0, 0}, six);
  };
  // The middle as a nine-slice draws it, its borders a little wider than the fading edge.
  constexpr float kBorder = (kEdge + 2) / float(kSide);
  const SDL_FRect whole{0, 0, 1, 1}, middle{kBorder, kBorder, 1 - 2 * kBorder, 1 - 2 * kBorder};
  for (int y = 0; y < kHeight; y += 47) {
    for (int x = 0; x < kWidth; x += 53) quad(glassEntry, {x + 0.3f, y + 0.6f, 70, 70}, whole, 255, screen, 0);
  }
  quad(glassEntry, {0, 0, kWidth, kHeight}, whole, 255, screen, 0);  // A backdrop.
  quad(panelEntry, {100.3f, 150.6f, 380.4f, 539.6f}, middle, 255, screen, 0);
  quad(glassEntry, {120, 200, 300, 300}, whole, 255, screen, 0);
  quad(panelEntry, {30, 420, 260, 300}, middle, 255, {40, 430, 200, 250}, 0);
  quad(panelEntry, {300, 20, 250, 250}, whole, 255, screen, 0);
  quad(panelEntry, {320, 400, 250, 300}, middle, 255, screen, 0.17f);
  quad(panelEntry, {40, 30, 220, 200}, middle, 254, screen, 0);
  quad(glassEntry, {0, 0, kWidth, kHeight}, whole, 255, screen, 0);

  const auto draw = [&](BatchDrawer& drawer) { return DrawnInAPicture(drawer, batches); };
  BatchDrawer all(renderer.get());
  BatchDrawer culling(renderer.get(),
                      [&](const SDL_Texture* texture, const SDL_FRect& uv) { return atlas.IsOpaque(texture, uv); });
  if (!CutsExactly(renderer.get())) culling.CutNothing();
  const std::vector<uint32_t> expected = draw(all), shown = draw(culling);
  EXPECT_EQ(std::ranges::mismatch(expected, shown).in1 - expected.begin(), expected.size()) << "a pixel differs";

  // The covers hide about half the screen, under two layers of glass; cut, the large glass too.
  EXPECT_LT(culling.cost().blended, all.cost().blended - (CutsExactly(renderer.get()) ? 0.9 : 0.2));
  const std::optional<Batches> visible = culling.Visible(batches);
  ASSERT_TRUE(visible);
  EXPECT_LT(visible->vertices.size(), batches.vertices.size());
}

// A frame switches between the atlas's pages at almost every batch, and a software GL driver keeps a copy of all its
// state for each switch until the frame is done: hundreds of them take tens of megabytes.
TEST_F(Drawing, BatchesOfOneTextureAreDrawnTogetherWhereNothingBetweenTouchesThemAndChangeNoPixel) {
  constexpr int kWidth = 600, kHeight = 800;
  const HiddenWindow hidden(kWidth, kHeight);
  ASSERT_TRUE(hidden.renderer);
  const auto& renderer = hidden.renderer;
  Atlas atlas(renderer.get(), [] {});
  // Two pictures of their own textures, each with a pattern and a see-through edge, so that their order shows.
  const auto picture = [&](uint64_t key, uint32_t colour) -> const Atlas::Entry& {
    constexpr int kSide = 700;  // Too large to share a page.
    Bitmap bitmap{kSide, kSide, std::vector<uint32_t>(kSide * kSide)};
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) bitmap.pixels[y * kSide + x] = (x / 7 + y / 5) % 3 ? colour : colour & 0x80ffffff;
    }
    return atlas.Add(key, bitmap, false);
  };
  const Atlas::Entry &red = picture(1, 0xff2020e0), &green = picture(2, 0xc020e020);
  ASSERT_TRUE(red.texture && green.texture && red.texture != green.texture);

  Batches batches;
  const auto quad = [&](const Atlas::Entry& entry, float x, float y, float side, Batch::Scissor scissor) {
    const float u = entry.uv.min.x, v = entry.uv.min.y, s = entry.uv.max.x, t = entry.uv.max.y;
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex a{{x, y}, white, {u, v}}, b{{x + side, y}, white, {s, v}}, c{{x + side, y + side}, white, {s, t}},
        d{{x, y + side}, white, {u, t}};
    const SDL_Vertex six[] = {a, b, c, a, c, d};
    batches.Add({entry.texture, scissor, false, 0, 0, 0}, six);
  };
  const Batch::Scissor screen{0, 0, kWidth, kHeight};
  // A row of icons over labels, as a list draws them, alternating between the two; then some that overlap, whose
  // order must stay; then one of each under a clip of its own.
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 5; ++column) {
      quad(red, column * 110 + 5.5f, row * 80 + 3.25f, 60, screen);
      quad(green, column * 110 + 40.5f, row * 80 + 30.75f, 40, screen);
    }
  }
  quad(red, 100, 650, 120, screen);
  quad(green, 150, 660, 120, screen);
  quad(red, 200, 670, 120, screen);
  quad(red, 400, 600, 150, {420, 620, 60, 60});
  quad(green, 380, 610, 150, {420, 620, 60, 60});
  quad(red, 430, 630, 150, {420, 620, 60, 60});

  const auto draw = [&](BatchDrawer& drawer) { return DrawnInAPicture(drawer, batches); };
  BatchDrawer apart(renderer.get()), together(renderer.get());
  apart.GroupNothing();
  for (BatchDrawer* drawer : {&apart, &together}) {
    if (!CutsExactly(renderer.get())) drawer->CutNothing(), drawer->ClipUprightQuads();
  }
  const std::vector<uint32_t> expected = draw(apart), shown = draw(together);
  EXPECT_EQ(std::ranges::mismatch(expected, shown).in1 - expected.begin(), expected.size()) << "a pixel differs";
  EXPECT_EQ(apart.cost().drawCalls, int(batches.batches.size()));
  if (!CutsExactly(renderer.get())) return;  // The software renderer draws each in its turn.
  // The rows with the first two that overlap as two, the third of those apart, and the clipped ones each apart.
  EXPECT_EQ(together.cost().drawCalls, 2 + 1 + 3);
}

// What lies under a popup is often nothing yet: two empty lists hold no storage to compare.
TEST(BatchLists, EmptyOnesAreEqualAndAlikeAndDifferFromAnyQuad) {
  const Batches none, alsoNone;
  EXPECT_TRUE(none == alsoNone);
  EXPECT_TRUE(none.IsAlike(alsoNone));
  Batches one;
  const SDL_Vertex quad[6] = {};
  one.Add({nullptr, {0, 0, 10, 10}, true, 0, 0, 0}, quad);
  EXPECT_FALSE(none == one);
  EXPECT_FALSE(one.IsAlike(none));
}

// Draws the batches onto the surface of a software renderer as the painter has them drawn there, and reads it.
std::vector<uint32_t> DrawnAsSoftware(SDL_Renderer* renderer, SDL_Surface* screen, Batches& batches) {
  BatchDrawer drawer(renderer);
  drawer.CutNothing();
  drawer.ClipUprightQuads();
  drawer.BeginFrame();
  drawer.DrawOver(batches);
  SDL_RenderFlush(renderer);
  std::vector<uint32_t> pixels(size_t(screen->w) * screen->h);
  for (int y = 0; y < screen->h; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(screen->pixels) + y * screen->pitch);
    std::copy_n(row, screen->w, pixels.begin() + y * screen->w);
  }
  return pixels;
}

// SDL's software renderer copies an upright quad as a rectangle, but only one laid down from its top left, and it may
// read beyond the picture while it clips a large one scaled far past the screen. The drawer lays each upright quad
// down from its top left, cut to the clip, so that every corner it may begin at draws the same pixels.
TEST(SoftwareDrawing, AnUprightQuadDrawsTheSameFromEveryCornerAndFarPastTheScreen) {
  constexpr int kWidth = 300, kHeight = 400, kSide = 256;
  const SurfacePointer screen(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(screen.get()));
  ASSERT_TRUE(renderer);
  const TexturePointer picture(
      SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide));
  std::vector<uint32_t> texels(kSide * kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) texels[y * kSide + x] = 0xff000000u | (x << 16) | (y << 8) | ((x ^ y) & 0xff);
  }
  SDL_UpdateTexture(picture.get(), nullptr, texels.data(), kSide * 4);
  SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeLinear);

  // A part of the picture over `place`, dimmed, laid down from corner `start` (0 top left, then clockwise).
  const auto draw = [&](SDL_FRect place, int start) {
    SDL_FillRect(screen.get(), nullptr, 0xff203040);
    const float r = place.x + place.w, b = place.y + place.h;
    const SDL_Color dim{156, 156, 156, 255};
    const SDL_Vertex corners[] = {{{place.x, place.y}, dim, {0.1f, 0.2f}},
                                  {{r, place.y}, dim, {0.7f, 0.2f}},
                                  {{r, b}, dim, {0.7f, 0.9f}},
                                  {{place.x, b}, dim, {0.1f, 0.9f}}};
    const auto at = [&](int corner) { return corners[(start + corner) % 4]; };
    const SDL_Vertex six[] = {at(0), at(1), at(2), at(0), at(2), at(3)};
    Batches batches;
    batches.Add({picture.get(), {0, 0, kWidth, kHeight}, false, 0, 0, 0}, six);
    return DrawnAsSoftware(renderer.get(), screen.get(), batches);
  };
  for (const SDL_FRect place : {SDL_FRect{20.5f, 30.25f, 200, 300}, SDL_FRect{-700.3f, -900.6f, 2600, 2900}}) {
    SCOPED_TRACE(testing::Message() << "a quad at " << place.x << ", " << place.y);
    const std::vector<uint32_t> fromTopLeft = draw(place, 0);
    EXPECT_NE(std::ranges::count(fromTopLeft, 0xff203040u), kWidth * kHeight) << "nothing was drawn";
    for (int start = 1; start < 4; ++start) EXPECT_EQ(draw(place, start), fromTopLeft) << "from corner " << start;
  }
}

// SDL's software renderer cuts a quad's corner and size each to a whole pixel; laid over the pixels whose middles it
// covers, as on a GPU, the patches of a nine-slice that meet between pixels leave none between them.
TEST(SoftwareDrawing, QuadsThatMeetBetweenPixelsLeaveNoGap) {
  constexpr int kWidth = 200, kHeight = 120;
  const SurfacePointer screen(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888));
  SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(screen.get()));
  SDL_FillRect(screen.get(), nullptr, 0);
  Batches batches;
  const SDL_Color white{255, 255, 255, 255};
  const float edges[] = {10.7f, 33.4f, 61.9f, 100.2f, 150.6f};
  for (int patch = 0; patch + 1 < 5; ++patch) {
    for (int row = 0; row + 1 < 5; ++row) {
      const float l = edges[patch], r = edges[patch + 1], t = edges[row] * 0.7f, b = edges[row + 1] * 0.7f;
      const SDL_Vertex corners[] = {{{l, t}, white, {}}, {{r, t}, white, {}}, {{r, b}, white, {}},
                                    {{l, t}, white, {}}, {{r, b}, white, {}}, {{l, b}, white, {}}};
      batches.Add({nullptr, {0, 0, kWidth, kHeight}, true, 0, 0, 0}, corners);
    }
  }
  const std::vector<uint32_t> pixels = DrawnAsSoftware(renderer.get(), screen.get(), batches);
  int gaps = 0, painted = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool inside =
          x + 0.5f > edges[0] && x + 0.5f < edges[4] && y + 0.5f > edges[0] * 0.7f && y + 0.5f < edges[4] * 0.7f;
      const bool white = (pixels[y * kWidth + x] & 0xffffff) == 0xffffff;
      gaps += inside && !white, painted += white;
    }
  }
  EXPECT_EQ(gaps, 0);
  EXPECT_EQ(painted, (151 - 11) * (105 - 7));  // The pixels whose middles lie inside, and no others.
}

// On SDL's software renderer a plain fill is a rectangle of its colour, not the white picture tinted: over any ground,
// see-through or not, placed between pixels, cut by the screen's edge or narrower than a pixel, its pixels are the
// same.
TEST(SoftwareDrawing, AFilledRectangleHasThePixelsOfTheWhitePictureTinted) {
  [[maybe_unused]] const UncheckedLeaks unchecked;  // The window's video driver keeps what it makes.
  constexpr int kWidth = 320, kHeight = 240;
  std::vector<uint32_t> ground(kWidth * kHeight);
  for (size_t pixel = 0; pixel < ground.size(); ++pixel) ground[pixel] = uint32_t(pixel * 2654435761u) & 0xffffff;
  // Into a picture, or into a window, where the drawer blends a plain rectangle itself.
  const auto draw = [&](bool plain, bool inWindow = false) {
    SdlPointer<SDL_Window, SDL_DestroyWindow> window(
        inWindow ? SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN) : nullptr);
    const SurfacePointer picture(
        inWindow ? nullptr : SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888));
    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer(
        inWindow ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE)
                 : SDL_CreateSoftwareRenderer(picture.get()));
    SDL_Surface* const screen = inWindow ? SDL_GetWindowSurface(window.get()) : picture.get();
    EXPECT_TRUE(screen && screen->w == kWidth && screen->h == kHeight && screen->format->BitsPerPixel == 32);
    if (!screen) return std::vector<uint32_t>();
    const TexturePointer white(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 8));
    const std::vector<uint32_t> texels(64, ~0u);
    SDL_UpdateTexture(white.get(), nullptr, texels.data(), 8 * 4);
    SDL_SetTextureBlendMode(white.get(), SDL_BLENDMODE_BLEND);
    for (int y = 0; y < kHeight; ++y) {
      std::copy_n(ground.begin() + y * kWidth, kWidth,
                  reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(screen->pixels) + y * screen->pitch));
    }
    Batches batches;
    const auto rectangle = [&](SDL_FRect place, SDL_Color colour) {
      const float r = place.x + place.w, b = place.y + place.h;
      const SDL_Vertex corners[] = {{{place.x, place.y}, colour, {0.25f, 0.25f}},
                                    {{r, place.y}, colour, {0.75f, 0.25f}},
                                    {{r, b}, colour, {0.75f, 0.75f}},
                                    {{place.x, place.y}, colour, {0.25f, 0.25f}},
                                    {{r, b}, colour, {0.75f, 0.75f}},
                                    {{place.x, b}, colour, {0.25f, 0.75f}}};
      batches.Add({plain ? nullptr : white.get(), {0, 0, kWidth, kHeight}, colour.a == 255, 0, 0, 0}, corners);
    };
    rectangle({-20, -30, kWidth + 40.f, kHeight + 60.f}, {20, 10, 30, 150});  // A dimming backdrop.
    for (int alpha = 0; alpha < 256; alpha += 15) {
      const float at = alpha * 0.93f;
      rectangle({at * 1.1f + 0.4f, at * 0.8f + 0.7f, 60.3f, 40.6f},
                {Uint8(alpha * 7), 200, Uint8(255 - alpha), Uint8(alpha)});
      rectangle({300 - at, at * 0.5f, 0.6f + alpha % 3, 30.5f}, {250, 250, 240, 255});  // A bar, a pixel wide or less.
    }
    std::vector<uint32_t> drawn = DrawnAsSoftware(renderer.get(), screen, batches);
    for (uint32_t& pixel : drawn) pixel &= 0xffffff;
    return drawn;
  };
  const std::vector<uint32_t> tinted = draw(false), filled = draw(true), blended = draw(true, true);
  EXPECT_NE(tinted, ground);
  EXPECT_EQ(std::ranges::mismatch(tinted, filled).in1 - tinted.begin(), tinted.size()) << "a pixel differs";
  EXPECT_EQ(std::ranges::mismatch(tinted, blended).in1 - tinted.begin(), tinted.size()) << "a pixel differs";
}

// On SDL's software renderer a quad cut by a clip is scaled afresh, to other pixels, but a plain rectangle of one
// colour is not: a dimming backdrop that an opaque panel covers in part is drawn round the panel, with the same pixels.
TEST(SoftwareDrawing, APlainRectangleCoveredInPartIsDrawnRoundTheCover) {
  constexpr int kWidth = 320, kHeight = 240, kSide = 256;
  const SurfacePointer screen(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888));
  SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(screen.get()));
  Atlas atlas(renderer.get(), [] {});
  Bitmap texels{kSide, kSide, std::vector<uint32_t>(kSide * kSide)};
  for (int texel = 0; texel < kSide * kSide; ++texel) texels.pixels[texel] = 0xff000000 | uint32_t(texel * 2654435761u);
  const Atlas::Entry& panel = atlas.Add(1, std::move(texels), false);
  const SDL_FRect all{panel.uv.min.x, panel.uv.min.y, panel.uv.max.x - panel.uv.min.x, panel.uv.max.y - panel.uv.min.y};
  ASSERT_TRUE(panel.texture && atlas.IsOpaque(panel.texture, all));
  Batches batches;
  const auto quad = [&](SDL_Texture* texture, SDL_FRect place, SDL_Color colour) {
    const float r = place.x + place.w, b = place.y + place.h;
    const SDL_FPoint uv0{panel.uv.min.x, panel.uv.min.y}, uv1{panel.uv.max.x, panel.uv.max.y};
    const SDL_Vertex corners[] = {{{place.x, place.y}, colour, uv0},
                                  {{r, place.y}, colour, {uv1.x, uv0.y}},
                                  {{r, b}, colour, uv1},
                                  {{place.x, place.y}, colour, uv0},
                                  {{r, b}, colour, uv1},
                                  {{place.x, b}, colour, {uv0.x, uv1.y}}};
    batches.Add({texture, {0, 0, kWidth, kHeight}, false, 0, 0, 0}, corners);
  };
  quad(nullptr, {-10.3f, -20.6f, kWidth + 30.f, kHeight + 40.f}, {30, 12, 40, 190});  // The backdrop.
  quad(panel.texture, {60.4f, 30.7f, 200.2f, 170.5f}, {255, 255, 255, 255});          // The panel, scaled.
  quad(nullptr, {40.5f, 100.2f, 80.3f, 60.6f}, {200, 220, 90, 120});  // Over the panel's edge, after it.
  const auto draw = [&](bool culling) {
    std::fill_n(static_cast<uint32_t*>(screen->pixels), kWidth * kHeight, 0x00336699);
    BatchDrawer drawer(renderer.get(), culling ? [&](const SDL_Texture* texture,
                                                     const SDL_FRect& uv) { return atlas.IsOpaque(texture, uv); }
                                               : BatchDrawer::IsOpaque());
    drawer.CutNothing();
    drawer.ClipUprightQuads();
    drawer.BeginFrame();
    Batches copy = batches;
    drawer.DrawOver(copy);
    SDL_RenderFlush(renderer.get());
    const auto* pixels = static_cast<const uint32_t*>(screen->pixels);
    return std::pair{std::vector<uint32_t>(pixels, pixels + kWidth * kHeight), drawer.cost().blended};
  };
  const auto [whole, blendedWhole] = draw(false);
  const auto [cut, blendedCut] = draw(true);
  EXPECT_EQ(std::ranges::mismatch(whole, cut).in1 - whole.begin(), whole.size()) << "a pixel differs";
  EXPECT_LT(blendedCut, blendedWhole - 0.4);  // The panel covers nearly half the screen.
}

// On SDL's software renderer an upright quad scaled from a filtered picture is scaled once, and later copied pixel for
// pixel: over frames in which the same quads come again, tinted, see-through, opaque, placed between pixels or among
// turned ones, and into a picture as well as onto the screen, the pixels are those that SDL draws itself. So they are
// where the copy of the large one was made ahead, before the first frame that draws it.
TEST(SoftwareDrawing, AQuadScaledOnceAndCopiedHasThePixelsOfOneScaledEachTime) {
  constexpr int kWidth = 320, kHeight = 240, kSide = 128;
  const auto draw = [&](bool once, bool ahead = false) {
    const SurfacePointer screen(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888));
    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(screen.get()));
    Atlas atlas(renderer.get(), [] {});
    Bitmap texels{kSide, kSide, std::vector<uint32_t>(kSide * kSide)};
    for (int texel = 0; texel < kSide * kSide; ++texel) texels.pixels[texel] = uint32_t(texel * 2654435761u);
    const Atlas::Entry& entry = atlas.Add(1, std::move(texels), false);
    const TexturePointer target(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight));
    BatchDrawer drawer(renderer.get());
    drawer.CutNothing();
    drawer.ClipUprightQuads();
    if (once) drawer.CopyScaledOnce();
    std::vector<uint32_t> frames;
    int copied = 0;
    for (int frame = 0; frame < 3; ++frame) {
      Batches batches;
      const auto quad = [&](SDL_FRect place, SDL_Color colour, bool solid, float turn = 0) {
        const float r = place.x + place.w, b = place.y + place.h;
        const SDL_FPoint middle{place.x + place.w / 2, place.y + place.h / 2};
        const auto at = [&](float x, float y) {
          const float dx = x - middle.x, dy = y - middle.y;
          return SDL_FPoint{middle.x + dx * std::cos(turn) - dy * std::sin(turn),
                            middle.y + dx * std::sin(turn) + dy * std::cos(turn)};
        };
        const SDL_FPoint uv0 = {entry.uv.min.x, entry.uv.min.y}, uv1 = {entry.uv.max.x * 0.8f, entry.uv.max.y};
        const SDL_Vertex corners[] = {{at(place.x, place.y), colour, uv0},
                                      {at(r, place.y), colour, {uv1.x, uv0.y}},
                                      {at(r, b), colour, uv1},
                                      {at(place.x, place.y), colour, uv0},
                                      {at(r, b), colour, uv1},
                                      {at(place.x, b), colour, {uv0.x, uv1.y}}};
        batches.Add({entry.texture, {0, 0, kWidth, kHeight}, solid, 0, 0, 0}, corners);
      };
      quad({-10.5f, -20.3f, kWidth + 30.f, kHeight + 40.f}, {255, 255, 255, 255}, true);  // Past the edges.
      for (int each = 0; each < 12; ++each) {
        quad({each * 23.3f, each * 17.6f, 60.4f + each, 50.7f},
             {Uint8(255 - each * 20), 200, 90, Uint8(80 + each * 14)}, false);
        quad({200.f - each * 9, 10.f + each * 3, 100.f, 64.f}, {255, 255, 255, 255}, false);  // Twice in a frame.
      }
      quad({80.3f, 60.7f, 150, 110}, {255, 230, 120, 200}, false, 0.3f + frame * 0.05f);  // As rays turn.
      for (SDL_Texture* into : {target.get(), static_cast<SDL_Texture*>(nullptr)}) {
        SDL_SetRenderTarget(renderer.get(), into);
        drawer.BeginFrame();
        // Only the one that covers more than a quarter of the screen, once.
        if (ahead) {
          EXPECT_EQ(drawer.MakeScaledCopy(batches, kWidth * kHeight / 4.0), frame == 0 && into);
        }
        Batches copy = batches;
        drawer.Draw(copy);
        copied += drawer.cost().copiedScaled;
        std::vector<uint32_t> pixels(kWidth * kHeight);
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4);
        frames.insert(frames.end(), pixels.begin(), pixels.end());
      }
    }
    return std::pair{frames, copied};
  };
  const auto [scaled, none] = draw(false);
  const auto [copied, copies] = draw(true);
  const auto [madeAhead, copiesAhead] = draw(true, true);
  EXPECT_EQ(none, 0);
  EXPECT_GT(copies, 2 * 3 * 12 + 3);
  EXPECT_EQ(copiesAhead, copies + 1);  // The first frame's first drawing of the large one.
  EXPECT_EQ(std::ranges::mismatch(scaled, copied).in1 - scaled.begin(), scaled.size()) << "a pixel differs";
  EXPECT_EQ(std::ranges::mismatch(scaled, madeAhead).in1 - scaled.begin(), scaled.size()) << "a pixel differs";
}

// The game's window on SDL's software renderer, whichever the machine would pick, and a folder for its pictures.
struct OnSoftware {
  UncheckedLeaks unchecked;
  Game game;
  Display& display = Open(game);
  TempFolder pictures;

  static Display& Open(Game& game) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    Display& display = game.Open().display();
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    return display;
  }
};

// On SDL's software renderer the screen holds the frame before, but a frame cannot be drawn there in parts exactly. One
// that only adds to the frame on screen, as a popup that opens over a screen that stood as it was, draws only what it
// adds; one in which anything beneath it changed, or that follows a frame drawn whole elsewhere, is drawn whole. Each
// is the frame drawn whole, byte for byte.
TEST(SoftwareDrawing, AFrameThatOnlyAddsToTheOneOnScreenDrawsOnlyWhatItAdds) {
  OnSoftware software;
  Display& display = software.display;
  const TempFolder& pictures = software.pictures;
  const std::filesystem::path kept = pictures.path / "kept.png", whole = pictures.path / "whole.png";
  Scene scene({800, 1423});
  scene.canvas().Add<Shade>(Color::Hex(0x336699));
  std::vector<Node*> faces;
  for (int face = 0; face < 12; ++face) {
    faces.push_back(
        &kit::Icon(scene.canvas(), "faces/" + std::to_string(face + 1), {-330.f + 60 * face, 40.f * (face % 3)}, 64)
             .node());
    kit::Label(scene.canvas(), "Level " + std::to_string(face), {-330.f + 60 * face, -200}, {120, 40}, kit::Bold(20));
    scene.canvas().AddChild("spot", {-330.f + 60 * face, 200}, {20, 20}).Add<Shade>(Color::Hex(0xffffff, 0.5f));
  }
  Node& popup = kit::Icon(scene.canvas(), "kit/popup", {0, 300}, 300).node();
  kit::Label(popup, "Hello", {}, {200, 60}, kit::Bold(40));
  popup.Hide();
  scene.Begin();
  const auto drawnAsWhole = [&] {
    EXPECT_TRUE(display.SavePicture(kept));
    display.DrawWhole();
    const int calls = display.Draw(scene).drawCalls;
    EXPECT_TRUE(display.SavePicture(whole));
    EXPECT_EQ(Difference(kept, whole, 0), 0);
    return calls;
  };
  display.Draw(scene);
  const int all = drawnAsWhole();
  EXPECT_GT(all, 10);

  popup.Show();
  const Display::Figures added = display.Draw(scene);
  EXPECT_TRUE(added.drawn);
  EXPECT_LE(added.drawCalls, 3);  // The popup's picture, its opaque middle and its letters.
  const int allAndPopup = drawnAsWhole();
  EXPECT_GT(allAndPopup, all);

  popup.Hide();  // What the popup lay over shows again: that is drawn whole.
  EXPECT_EQ(display.Draw(scene).drawCalls, all);
  drawnAsWhole();
  faces[4]->position.x += 3;  // Something beneath moves as the popup opens.
  popup.Show();
  EXPECT_EQ(display.Draw(scene).drawCalls, allAndPopup);
  drawnAsWhole();
}

// On SDL's software renderer, which draws each frame whole, the opaque middle of a popup's frame is copied rather than
// blended, while its rounded edges still let what lies beneath show through.
TEST(SoftwareDrawing, APopupsOpaqueMiddleIsCopiedAndItsEdgesBlended) {
  OnSoftware software;
  Display& display = software.display;
  const TempFolder& pictures = software.pictures;
  Scene scene({800, 1423});
  Shade& ground = scene.canvas().Add<Shade>(Color::Hex(0xff2020));
  kit::Box(scene.canvas(), "kit/popup", {}, {600, 900});
  scene.Begin();
  const auto drawn = [&](Color colour, const char* name) {
    ground.color = colour;
    display.DrawWhole();
    const Display::Figures figures = display.Draw(scene);
    EXPECT_TRUE(display.SavePicture(pictures.path / name));
    return figures;
  };
  const Display::Figures red = drawn(Color::Hex(0xff2020), "red.png"), blue = drawn(Color::Hex(0x2020ff), "blue.png");
  constexpr double kPanel = 600 * 900 / (800 * 1423.);  // Of the screen.
  // The frame's middle, most of the panel, is copied; the ground and the frame's edges are blended.
  EXPECT_GT(red.opaque, 0.5 * kPanel);
  EXPECT_LT(red.blended, 1 + 0.5 * kPanel);
  EXPECT_EQ(red.opaque, blue.opaque);
  // What lies round the panel changes with the ground, and so does the little of the panel that its rounded edges let
  // through, but nothing of what it covers.
  const double changed = Difference(pictures.path / "red.png", pictures.path / "blue.png", 8);
  EXPECT_GT(changed, 1 - kPanel);
  EXPECT_LT(changed, 1 - 0.8 * kPanel);
}

// On SDL's software renderer the drawer turns a quad itself, from the texels of the atlas: a quarter turn at a texel a
// pixel shows each texel on the pixel it turns to, mirrored or not, and leaves the pixels round it as they were; one
// far larger than the screen, turned a little, covers all of it.
TEST(SoftwareDrawing, ATurnedQuadShowsItsTexelsTurned) {
  constexpr int kSide = 64, kWide = 16, kHigh = 8, kLeft = 12, kTop = 10;
  constexpr uint32_t kGround = 0xff203040;
  const SurfacePointer screen(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
  SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(screen.get()));
  Atlas atlas(renderer.get(), [] {});
  atlas.MakeTexturesReadable();
  Bitmap texels{kWide, kHigh, std::vector<uint32_t>(kWide * kHigh)};
  for (int texel = 0; texel < kWide * kHigh; ++texel) texels.pixels[texel] = 0xff000000u | (texel * 2654435761u >> 8);
  const std::vector<uint32_t> picture = texels.pixels;  // Red in the lowest byte.
  const Atlas::Entry& entry = atlas.Add(1, std::move(texels), false);
  BatchDrawer drawer(renderer.get());
  drawer.CutNothing();
  drawer.ClipUprightQuads();
  const auto draw = [&](const std::array<SDL_FPoint, 4>& corners, const std::array<SDL_FPoint, 4>& uv) {
    SDL_FillRect(screen.get(), nullptr, kGround);
    const auto at = [&](int corner) { return SDL_Vertex{corners[corner], {255, 255, 255, 255}, uv[corner]}; };
    const SDL_Vertex six[] = {at(0), at(1), at(2), at(0), at(2), at(3)};
    Batches batches;
    batches.Add({entry.texture, {0, 0, kSide, kSide}, false, 0, 0, 0}, six);
    drawer.BeginFrame();
    return DrawnAsSoftware(renderer.get(), screen.get(), batches);
  };
  const float u0 = entry.uv.min.x, v0 = entry.uv.min.y, u1 = entry.uv.max.x, v1 = entry.uv.max.y;
  // The picture's width runs down from the top right corner, its height to the left.
  const float right = kLeft + kHigh, bottom = kTop + kWide;
  const std::array<SDL_FPoint, 4> turned{{{right, kTop}, {right, bottom}, {kLeft, bottom}, {kLeft, kTop}}};
  for (const bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "mirrored" : "as it is");
    const std::vector<uint32_t> pixels =
        draw(turned, mirrored ? std::array<SDL_FPoint, 4>{{{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}}}
                              : std::array<SDL_FPoint, 4>{{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}});
    int wrong = 0;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        uint32_t expected = kGround;
        if (x >= kLeft && x < right && y >= kTop && y < bottom) {
          const int row = mirrored ? x - kLeft : int(right) - 1 - x;
          const uint32_t texel = picture[row * kWide + y - kTop];
          expected = (texel & 0xff00ff00) | (texel & 0xff) << 16 | (texel >> 16 & 0xff);
        }
        wrong += pixels[y * kSide + x] != expected;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
  const float turn = 0.2f;
  const auto far = [&](float x, float y) {
    return SDL_FPoint{kSide / 2 + x * std::cos(turn) - y * std::sin(turn),
                      kSide / 2 + x * std::sin(turn) + y * std::cos(turn)};
  };
  const std::vector<uint32_t> covered = draw({far(-3000, -2000), far(3000, -2000), far(3000, 2000), far(-3000, 2000)},
                                             {{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}});
  EXPECT_EQ(std::ranges::count(covered, kGround), 0);
}
}  // namespace
