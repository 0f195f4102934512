#include "platform/sdl/Display.h"

#include <SDL_image.h>

#include <thread>

#include "platform/Platform.h"
#include "platform/engine/Fault.h"
#include "platform/engine/Scene.h"
#include "platform/sdl/BackBuffer.h"
#include "platform/sdl/SdlPainter.h"
#include "platform/sdl/System.h"

namespace {

constexpr int64_t kMouse = -1;
// How long after the player's last touch what moves is still drawn at the full rate: long enough for a list to glide
// to a stop, and for what a tap set going.
constexpr Uint64 kLivelyMilliseconds = 2500;
// While nothing has been touched for this many frames of play, what the hidden screens show is read ahead; it is looked
// for again as often, since what they show changes.
constexpr int64_t kFramesBeforeLookingAhead = 20;
constexpr const char* kNoDisplay = "no display: the game needs a desktop to open its window on";

struct VideoSystem {
  explicit VideoSystem(Display::Kind kind) {
    System::TuneMemoryForDrawing();
    // Without a GPU, the GL driver spreads each frame over every core, and on many cores more time goes into handing
    // the work round than into drawing. Half the cores, from four to eight, draw the frame that answers a tap soonest
    // and cost little more while the game stands still. A setting of the player's wins.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency() / 2, 4u, 8u);
    SDL_setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Only SDL's software renderer draws into the window's own surface. Shown through a texture of a GL renderer, as
    // SDL would do by itself, every frame is copied and drawn once more, by the very GL driver that was not chosen:
    // without a GPU, a large share of each frame. A setting of the player's wins.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (kind == Display::kOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (!System::StartVideo()) throw std::runtime_error(kNoDisplay);
  }
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Vec2 FittingTheMonitor(Vec2 size) {
  constexpr int kTitleBar = 40;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
  return size * std::min({1.f, usable.w / size.x, (usable.h - kTitleBar) / size.y});
}

}  // namespace

Transform CanvasToPixels(Vec2 canvasSize, Vec2 screenSize) {
  const Vec2 shown = canvasSize * std::min(screenSize.x / canvasSize.x, screenSize.y / canvasSize.y);
  return Transform::Of(screenSize / 2, {std::round(shown.x) / canvasSize.x, -std::round(shown.y) / canvasSize.y});
}

struct Display::Window {
  VideoSystem video;
  Vec2 canvasSize;
  SdlPointer<SDL_Window, SDL_DestroyWindow> handle = {};
  SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer = {};
  std::unique_ptr<SdlPainter> painter = {};
  BackBuffer backBuffer = {};
  int behind = 0;  // The back buffer holds the frame drawn that many frames ago; 0 if what it holds is unknown.
  bool screenKeeps =
      true;  // The back buffer may hold a frame drawn before: offscreen, where nothing swaps it, or as told.
  bool whole = true, drawn = false;
  int64_t foreseenAt = 0;  // The frame of play whose drawing last looked ahead.
  int held = 0;            // Fingers down, and the mouse button.
  Uint64 touchedAt = 0;

  Vec2 Pixels() const {
    int width, height;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return {1.f * width, 1.f * height};
  }
  Vec2 FromShare(float x, float y) const { return CanvasToPixels(canvasSize, Pixels()).Undo(Pixels() * Vec2{x, y}); }
  Vec2 FromMouse(float x, float y) const {
    int width, height;
    SDL_GetWindowSize(handle.get(), &width, &height);
    return FromShare(x / width, y / height);
  }
};

Display::Display(Kind kind, Vec2 canvasSize, Vec2 screenSize) : window_(new Window{VideoSystem(kind), canvasSize}) {
  const Vec2 size = kind == kWindow ? FittingTheMonitor(screenSize) : screenSize;
  // Where the driver offers it, the window's swap keeps its back buffer as it was, so that a frame is drawn only
  // where it changed. That is asked of a GL context, which loads the GL driver for good; where the player chose SDL's
  // software renderer, which draws into the window's own pixels, nothing is asked, and the driver's 50 MB stay out.
  const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool software = chosen && SDL_strcasecmp(chosen, "software") == 0;
  const unsigned long copying = kind == kWindow && !software ? BackBuffer::CopyingVisual() : 0;
  if (copying) SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, std::to_string(copying).c_str());
  const auto open = [&] {
    window_->renderer.reset();
    window_->handle.reset(SDL_CreateWindow("Underhoard", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                           SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_->handle) window_->renderer.reset(SDL_CreateRenderer(window_->handle.get(), -1, 0));
  };
  open();
  if (!window_->renderer && copying) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, "");
    open();
  }
  if (!window_->renderer) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  const bool drawsInSoftware = DrawsInSoftware(window_->renderer.get());
  window_->backBuffer = drawsInSoftware ? BackBuffer::OfWindowSurface() : BackBuffer::OfCurrentContext();
  window_->screenKeeps = kind == kOffscreen || window_->backBuffer.keeping() != BackBuffer::kUnknown;
  window_->painter = std::make_unique<SdlPainter>(window_->renderer.get(), window_->screenKeeps);
  if (kind == kOffscreen) return;
  // SDL's software renderer does not wait for the screen: it sleeps to the next refresh of a count of its own, which
  // holds the frame that answers a tap up to a refresh longer. The game paces its frames itself.
  if (!drawsInSoftware) SDL_RenderSetVSync(window_->renderer.get(), 1);
  if (const Picture* icon = Host().pictures->Find("start/icon")) {
    SDL_SetWindowIcon(window_->handle.get(), SurfacePointer(IMG_Load(icon->file.c_str())).get());
  }
}

Display::~Display() = default;

bool Display::ReadInput(Input& input) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
        if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) ++window_->held;
        if (event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP)
          window_->held = std::max(0, window_->held - 1);
        [[fallthrough]];
      case SDL_MOUSEWHEEL:
      case SDL_FINGERMOTION:
      case SDL_KEYDOWN:
      case SDL_KEYUP: window_->touchedAt = SDL_GetTicks64(); break;
      case SDL_MOUSEMOTION:
        if (event.motion.state) window_->touchedAt = SDL_GetTicks64();
        break;
    }
    switch (event.type) {
      case SDL_QUIT: return false;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_DISPLAY_CHANGED: window_->whole = true; break;
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
        window_->painter->Forget();
        window_->whole = true;
        break;
      case SDL_RENDER_DEVICE_RESET:
        // Every texture is gone, the atlas's too.
        Log("The display was reset; the game draws all afresh.");
        window_->painter = std::make_unique<SdlPainter>(window_->renderer.get(), window_->screenKeeps);
        window_->whole = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        input.Post({event.button.state == SDL_PRESSED ? InputEvent::Press : InputEvent::Release,
                    window_->FromMouse(event.button.x, event.button.y), kMouse});
        break;
      case SDL_MOUSEMOTION:
        input.Post({InputEvent::Move, window_->FromMouse(event.motion.x, event.motion.y), kMouse});
        break;
      case SDL_MOUSEWHEEL:
        input.Post({InputEvent::Wheel, window_->FromMouse(event.wheel.mouseX, event.wheel.mouseY), kMouse,
                    event.wheel.preciseY});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        input.Post({event.type == SDL_FINGERDOWN ? InputEvent::Press
                    : event.type == SDL_FINGERUP ? InputEvent::Release
                                                 : InputEvent::Move,
                    window_->FromShare(event.tfinger.x, event.tfinger.y), event.tfinger.fingerId});
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (event.key.keysym.sym != SDLK_AC_BACK && event.key.keysym.sym != SDLK_ESCAPE) break;
        input.Post({event.key.state == SDL_PRESSED ? InputEvent::BackDown : InputEvent::BackUp});
        break;
    }
  }
  return true;
}

bool Display::WaitForEvent(int milliseconds) { return SDL_WaitEventTimeout(nullptr, milliseconds) == 1; }

bool Display::IsMinimised() const {
  return SDL_GetWindowFlags(window_->handle.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

Display::Figures Display::Draw(Scene& scene) {
  SdlPainter& painter = *window_->painter;
  painter.BeginFrame(CanvasToPixels(window_->canvasSize, window_->Pixels()), scene.frameCount(),
                     std::exchange(window_->whole, false), scene.input().FramesSinceTouch(), window_->behind);
  const int64_t frame = scene.frameCount();
  const bool foresees = scene.input().FramesSinceTouch() >= kFramesBeforeLookingAhead &&
                        frame - window_->foreseenAt >= kFramesBeforeLookingAhead;
  if (foresees) window_->foreseenAt = frame;
  painter.Prepare(
      [&scene](Painter& foresight) { scene.Draw(foresight); },
      foresees ? [&scene](Painter& foresight) { scene.Foresee(foresight); } : std::function<void(Painter&)>());
  scene.Draw(painter);
  const Figures figures = painter.EndFrame();
  window_->drawn = figures.drawn;
  if (figures.drawn) window_->behind = 1;
  return figures;
}

void Display::Present() {
  if (!std::exchange(window_->drawn, false)) return;
  SDL_RenderPresent(window_->renderer.get());
  window_->behind = window_->backBuffer.FramesBehind();
}

void Display::DrawWhole() { window_->whole = true; }

void Display::KeepNoPictures() {
  window_->painter->KeepNoPictures();
  window_->whole = true;
}

void Display::ForgetTheScreenBetweenFrames() {
  window_->backBuffer = {};
  window_->screenKeeps = false;
  window_->painter = std::make_unique<SdlPainter>(window_->renderer.get(), false);
  window_->whole = true;
}

std::pair<size_t, size_t> Display::ReadingAhead() {
  PictureReader& reader = window_->painter->reader();
  return {reader.ReadAheadCount(), reader.Kept().second};
}

size_t Display::PicturesReadForFrames() { return window_->painter->reader().ReadForFramesCount(); }

size_t Display::PicturesMadeForFrames() { return window_->painter->reader().MadeForFramesCount(); }

bool Display::KeepsPictures() const { return window_->painter->KeepsPictures(); }

bool Display::DrawsInParts() const { return window_->painter->DrawsInParts(); }

bool Display::MustDraw() const { return window_->whole; }

bool Display::IsLively() const {
  return window_->held > 0 || (window_->touchedAt > 0 && SDL_GetTicks64() - window_->touchedAt < kLivelyMilliseconds);
}

void Display::Finish() {
  const SDL_Rect corner{0, 0, 1, 1};
  uint32_t pixel;
  SDL_RenderReadPixels(window_->renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

bool Display::SavePicture(const std::filesystem::path& file) {
  const Vec2 size = window_->Pixels();
  const SurfacePointer picture(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
  return SDL_RenderReadPixels(window_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels,
                              picture->pitch) == 0 &&
         IMG_SavePNG(picture.get(), file.c_str()) == 0;
}

void OpenInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log("Could not open " + url + ": " + SDL_GetError());
}
