#pragma once

#include <map>
#include <stdexcept>

#include "platform/Platform.h"
#include "platform/engine/Component.h"

class Button;
class Display;
class Scene;

// What a player could not do, such as tapping a button that is hidden.
struct Refusal : std::runtime_error {
  using runtime_error::runtime_error;
};

// Plays one run of the real game without a window, on a virtual clock. The playtest tool and the tests share it.
class Player {
 public:
  struct SeenButton {
    std::string name;
    bool enabled;
    Rect pixels;
  };
  struct SeenText {
    std::string name, text;
    bool overflow;
    Rect pixels;  // Round its letters.
  };
  struct SentEvent {
    std::string name;
    std::map<std::string, std::string> values;
  };
  // What left the game.
  struct Journal {
    std::vector<int> sounds;
    std::vector<SentEvent> events;
    std::vector<std::string> urls, missing;
  };

  Player(Options options, int64_t unixTime, uint64_t seed);
  ~Player();

  Platform& platform() { return platform_; }
  Scene& scene();
  int64_t Now() const { return clock_.Now(); }

  void Start();
  void Wait(double seconds);
  void MoveClock(double seconds);

  std::vector<std::string> Screens();
  std::vector<SeenButton> Buttons();
  std::vector<SeenText> Texts();
  Journal TakeJournal() { return std::exchange(journal_, {}); }

  // "Name", or "Name#2" for the second that can be reached.
  void Tap(const std::string& name);
  bool CanTap(const std::string& name);
  bool TryTap(const Button& button);  // False if it cannot be reached.
  void Tap(Vec2 pixel);
  void Drag(Vec2 fromPixel, Vec2 toPixel);
  void PressBackKey();

  Display& display();
  void Shot(const std::filesystem::path& file);

 private:
  struct VirtualClock : Clock {
    int64_t frames;
    int64_t Now() const override { return frames / kFramesPerStep; }
  };
  class Ear;

  void Frame();
  Transform ToPixels() const;
  std::vector<Button*> ShownButtons();
  Button* Find(const std::string& name);

  VirtualClock clock_;
  Journal journal_;
  Platform platform_;
  std::unique_ptr<Display> display_;
};
