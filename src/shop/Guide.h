#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

class Blocker;
class Button;
class Text;

// A tutorial. Its present step is the first that is not done, so it finds its place again whatever has happened.
struct Lesson {
  struct Step {
    std::string words;  // A key.
    std::string screen = "Main";
    // The button to press: one of that screen, or the guide's own "Next". None while there is only something to watch.
    std::string button = "Next";
    std::function<bool()> isDone = {};    // The guide's own button ends a step as well.
    std::function<Node&()> subject = {};  // What to point at, if not the button.
    Action onBegin = {};
    Action onNext = {};  // What the guide's own button does besides; the button then has the name in `button`.
    bool dimsTheRest = true;
  };

  std::string name;
  std::vector<Step> steps;
  Action onFinish = {};
  bool needsMap = false;  // It waits while the player is in an event area.
  size_t firstStep = 0;
};

// The foreman, who leads through one lesson at a time: he speaks, points, and lets only the next control be pressed.
// A lesson begins once one of its screens is on top.
class Guide : public Component {
 public:
  REF(Node, overlay);
  REF(Blocker, blocker);
  REF(Node, speaker);  // The figure with its bubble.
  REF(Text, tutorial_text);
  REF(Button, next);
  REF(Text, next_text);
  REF(Node, highlight);
  REF(Node, pointer);
  REFS(Node, shades, 4);

  static bool IsOpen(std::string_view screen);
  // A step that lights up a control of that screen and explains it, without having it pressed.
  static Lesson::Step Explaining(std::string words, std::string screen, std::string control);

  void Teach(Lesson lesson);  // After those that wait already; not twice.
  void Next();

 private:
  void OnAnimate() override;
  bool MayBegin(const Lesson& lesson) const;
  const Lesson::Step* PresentStep();
  Node& TopScreen() const;
  void Show(const Lesson::Step& step);
  void Say(const std::string& words);
  void PointAt(Node* target, bool dimTheRest, bool withHand);
  struct Aim {
    Vec2 tip;
    float degrees;
    float scale = 1;  // Smaller where there is little room.
  };
  static constexpr float kBob = 25;  // How far the hand bobs away from its tip.
  // How much better, in units of text hidden, a new place for the hand or the foreman must be to be taken.
  static constexpr float kSteadiness = 2000;
  Rect HandBox(const Aim& aim) const;
  std::vector<Rect> SpeakerParts() const;

  std::deque<Lesson> lessons_;
  const Lesson::Step* step_ = nullptr;
  std::string said_;
  size_t aim_ = 0;  // The hand's side.
};
