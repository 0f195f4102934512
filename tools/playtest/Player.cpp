/*
 * Runs the game without a window: input is posted to the scene, and the game answers it in the
 * frames played afterwards. Time is a count of frames in clock_, so game time passes only when a
 * frame is played or the clock is moved by hand. Start has to come first, because whatever needs
 * the scene throws a Refusal until there is a stage. Points and boxes that callers exchange with
 * the player are in screen pixels, and ToPixels leads from the canvas to them and back.
 */
#include "playtest/Player.h"

#include <charconv>
#include <thread>

#include "platform/engine/Stage.h"
#include "platform/sdl/Display.h"
#include "platform/services/Backend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scenes/Game.h"

namespace {

// Tries the centre first, then four points nearer the edges, so a button that is partly covered
// still counts. Empty if the input finds some other control, or none, at all five.
std::optional<Vec2> UncoveredPoint(const Button& button) {
  const Transform toCanvas = button.node().ToCanvas();
  for (const Vec2 share : {Vec2{0.5f, 0.5f}, {0.5f, 0.8f}, {0.5f, 0.2f}, {0.2f, 0.5f}, {0.8f, 0.5f}}) {
    const Vec2 point = toCanvas(button.node().Box().At(share));
    if (button.scene().input().ControlAt(point) == &button) return point;
  }
  return {};
}

// Where a tap reaches the button, scrolling if need be. Unless `stay` is set, the views are scrolled back.
std::optional<Vec2> Reach(const Button& button, bool stay) {
  std::optional<Vec2> point = UncoveredPoint(button);
  std::vector<std::pair<Node*, Vec2>> scrolled;
  // Climbs from the button outwards and stops as soon as a point is free, so an inner view is
  // scrolled before the one around it.
  for (const Node* node = &button.node(); node && !point; node = node->ParentOrNull()) {
    ScrollView* view = node->Find<ScrollView>();
    if (!view || !(view->vertical || view->horizontal)) continue;
    scrolled.emplace_back(&view->content(), view->content().position);
    view->CentreOn(button.node());
    point = UncoveredPoint(button);
  }
  // A failed reach puts the views back even with `stay`. After a successful one they must stay
  // put, since the point holds only for the scrolled position.
  if (!stay || !point) {
    for (const auto& [content, position] : scrolled) content->position = position;
  }
  return point;
}

}  // namespace

class Player::Ear : public Speaker {
 public:
  explicit Ear(Journal& journal) : journal_(journal) {}

  void Play(std::string_view clip, float) override {
    int index;
    // Takes the number a clip's name begins with: "12" and "12b" both give 12. A name that begins
    // with no number leaves no entry.
    if (std::from_chars(clip.data(), clip.data() + clip.size(), index).ec == std::errc{}) {
      journal_.sounds.push_back(index);
    }
  }

 private:
  Journal& journal_;
};

Player::Player(Options options, int64_t unixTime, uint64_t seed) : platform_(std::move(options), clock_, seed) {
  clock_.frames = unixTime * kFramesPerStep;
  // The ear keeps a reference to the journal. TakeJournal swaps only the contents, and journal_ is
  // declared before platform_ and so outlives it.
  platform_.speaker = std::make_unique<Ear>(journal_);
  platform_.openUrl = [this](const std::string& url) { journal_.urls.push_back(url); };
  platform_.reportEvent = [this](const auto& name, const auto& values) { journal_.events.push_back({name, values}); };
  platform_.reportMissing = [this](std::string_view name) {
    // Each name is listed once per journal; after TakeJournal it can appear again.
    if (std::ranges::count(journal_.missing, name) == 0) journal_.missing.emplace_back(name);
  };
}

// Defined here because the header only declares Display, and unique_ptr needs the whole type to
// delete it.
Player::~Player() = default;

Scene& Player::scene() {
  if (!platform_.stage) throw Refusal("the game has not been started");
  return platform_.stage->scene();
}

void Player::Start() {
  if (platform_.stage) throw Refusal("the game has been started already");
  StartGame(platform_);
}

void Player::Frame() {
  // Called for its check alone: before the start it throws, and the clock has not moved yet.
  scene();
  // Waits in real time while the virtual clock stands still, so a slow backend costs the game no
  // frames.
  for (platform_.backend->Poll(); platform_.backend->Busy(); platform_.backend->Poll()) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  ++clock_.frames;
  platform_.Frame();
}

void Player::Wait(double seconds) {
  // Rounded to the nearest frame: less than half a frame plays none, and so does a negative time.
  for (int64_t frames = std::llround(seconds * kFramesPerStep); frames > 0; --frames) Frame();
}

// Jumps without playing the frames between; the game meets the new time in its next frame.
void Player::MoveClock(double seconds) { clock_.frames += std::llround(seconds * kFramesPerStep); }

Transform Player::ToPixels() const { return CanvasToPixels(platform_.CanvasSize(), platform_.options.ScreenSize()); }

std::vector<std::string> Player::Screens() {
  std::vector<std::string> names;
  for (const Node* node : scene().canvas().DrawOrder()) {
    if (node->Find<Screen>()) names.push_back(node->name);
  }
  return names;
}

std::vector<Button*> Player::ShownButtons() {
  std::vector<Button*> buttons;
  scene().canvas().Visit([&](Node& node) {
    if (Button* button = node.Find<Button>(); button && button->IsLive()) buttons.push_back(button);
  });
  return buttons;
}

std::vector<Player::SeenButton> Player::Buttons() {
  std::vector<SeenButton> seen;
  for (const Button* button : ShownButtons()) {
    // A button scrolled out of sight is listed too if scrolling can reach it. Its box is taken
    // after the views are back, so it may lie outside the visible part.
    if (!Reach(*button, false)) continue;
    seen.push_back({button->node().name, button->interactable, ToPixels().Bounds(button->node().CanvasBox())});
  }
  return seen;
}

std::vector<Player::SeenText> Player::Texts() {
  std::vector<SeenText> seen;
  scene().canvas().Visit([&](Node& node) {
    // Unlike buttons, texts are not tested for being covered.
    if (const Text* text = node.Find<Text>(); text && text->IsLive()) {
      seen.push_back({text->Name(), text->text(), text->Overflows(), ToPixels().Bounds(text->InkBox())});
    }
  });
  return seen;
}

Button* Player::Find(const std::string& name) {
  const size_t hash = name.find('#');
  // "Close#2" gives 2: the first reachable Close lowers it to 1, the second to 0 and is returned.
  // Unreachable ones are not counted. "#0", or no number after the sign, finds nothing.
  int wanted = hash == std::string::npos ? 1 : std::atoi(name.c_str() + hash + 1);
  for (Button* button : ShownButtons()) {
    if (button->node().name == name.substr(0, hash) && Reach(*button, false) && --wanted == 0) return button;
  }
  return nullptr;
}

bool Player::CanTap(const std::string& name) {
  const Button* button = Find(name);
  return button && button->interactable;
}

void Player::Tap(const std::string& name) {
  const Button* button = Find(name);
  if (!button) throw Refusal("no button " + name + " can be reached");
  if (!button->interactable) throw Refusal("the button " + name + " is not interactable");
  TryTap(*button);
}

bool Player::TryTap(const Button& button) {
  // Find has scrolled the views back, so the button is reached anew and the views left there for
  // the tap to land.
  const std::optional<Vec2> point = Reach(button, true);
  if (point) Tap(ToPixels()(*point));
  return point.has_value();
}

void Player::Tap(Vec2 pixel) {
  scene().input().Post({InputEvent::Press, ToPixels().Undo(pixel)});
  scene().input().Post({InputEvent::Release, ToPixels().Undo(pixel)});
  Wait(2 * kDeltaTime);
}

// The finger rests before it lets go, so nothing is flung.
void Player::Drag(Vec2 fromPixel, Vec2 toPixel) {
  scene().input().Post({InputEvent::Press, ToPixels().Undo(fromPixel)});
  scene().input().Post({InputEvent::Move, ToPixels().Undo(toPixel)});
  scene().input().Post({InputEvent::Release, ToPixels().Undo(toPixel)});
  Wait(2 * kDeltaTime);
}

void Player::PressBackKey() {
  scene().input().Post({InputEvent::BackDown});
  // The key goes down and up in separate frames, so the game sees it held in between.
  Frame();
  scene().input().Post({InputEvent::BackUp});
  Frame();
}

Display& Player::display() {
  // Made at first use, so a run without pictures never opens a display.
  if (!display_) {
    display_ = std::make_unique<Display>(Display::kOffscreen, platform_.CanvasSize(), platform_.options.ScreenSize());
  }
  return *display_;
}

void Player::Shot(const std::filesystem::path& file) {
  Scene& shown = scene();
  // Draw may skip a scene that stands still; this makes it draw everything.
  display().DrawWhole();
  display().Draw(shown);
  if (!display().SavePicture(file)) throw Refusal("cannot write " + file.string());
}
