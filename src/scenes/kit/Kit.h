#pragma once

// The widgets that every screen is made of. Each builder adds to `parent`, centred at `at`, and returns what a
// component may want to refer to. A button's name is the one that the playtest tool knows it by.

#include "platform/Platform.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace kit {

inline constexpr Color kInk = Color::Hex(0x2e1433), kPlum = Color::Hex(0x4b2656), kLilac = Color::Hex(0xe3c4f5),
                       kPaper = Color::Hex(0xfff0cf), kGold = Color::Hex(0xffe066), kLime = Color::Hex(0xb4f56e),
                       kForest = Color::Hex(0x27801f), kBerry = Color::Hex(0xee4f4a);

constexpr TextStyle Bold(float size) { return {size}; }                 // White in an outline, on anything.
constexpr TextStyle Gold(float size) { return {size, kGold}; }          // Amounts and prices.
constexpr TextStyle Plain(float size) { return {size, kPlum, false}; }  // On parchment.
constexpr TextStyle Soft(float size) { return {size, kLilac, false}; }  // On plum.

// Blue means a level, green confirms, gold is a price in gold, purple a skill or gems.
enum Hue { Green, Golden, Purple, Blue, Wood, Red, Plum };
std::string ButtonFace(Hue hue);

// Pictures and labels.

Image& Art(Node& parent, std::string_view picture, Vec2 at = {}, Vec2 size = {});  // No size: the picture's own.
Image& Icon(Node& parent, std::string_view picture, Vec2 at, float size);
Node& Box(Node& parent, std::string_view picture, Vec2 at, Vec2 size);  // A picture to put things on.
Text& Label(Node& parent, Words words, Vec2 at, Vec2 size, TextStyle style);
Text& Plate(Node& parent, Words words, Vec2 at, Vec2 size, TextStyle style = Gold(24));  // On a dark plate.
Image& Rays(Node& parent, Vec2 at, float size, Color tint = kGold);                      // Turning, behind a prize.
Node& Badge(Node& parent, Vec2 at, std::string_view picture = "kit/badge-alert");        // Pulsing; starts hidden.
Node& Pointer(Node& parent, Vec2 tip, float degrees = 0);  // A bobbing hand, pointing down at 0; starts hidden.

struct AmountPill {
  Node& node;
  Image& icon;
  Text& amount;
};
AmountPill Pill(Node& parent, std::string_view icon, Vec2 at, Vec2 size = {190, 60});

// Buttons.

Button& Touchable(Node& parent, std::string name, Vec2 at, Vec2 size, Action action = {});  // Bare: add the look.

struct LabelledButton {
  Button& button;
  Image& face;
  Text& label;
};
LabelledButton TextButton(Node& parent, std::string name, Words words, Vec2 at, Vec2 size, Hue hue, Action action = {});

struct PicturedButton {
  Button& button;
  Image& icon;
};
PicturedButton RoundButton(Node& parent, std::string name, std::string_view icon, Vec2 at, Hue hue, Action action = {},
                           float size = 80);

struct PricedButton {
  Button& button;
  Text& label;
  Image& icon;
  Text& price;
};
// A wide one has the price beside the words, a narrow one below them, and one without words the price alone.
PricedButton PriceButton(Node& parent, std::string name, Words words, std::string_view icon, Vec2 at, Vec2 size,
                         Hue hue, Action action = {});

// The two chevrons of a pager, `reach` to either side.
void Pager(Node& parent, Vec2 at, float reach, std::string previousName, Action previous, std::string nextName,
           Action next);

// A row of buttons of which the last one pressed is lit.
class Tabs : public Component {
 public:
  struct Tab {
    std::string name;
    Words words;
    Action action;
  };

  void Light(int index);  // Without running its action.
  Button& operator[](int index) const { return node().Child(index).Get<Button>(); }
};
Tabs& TabRow(Node& parent, Vec2 at, Vec2 size, std::vector<Tabs::Tab> tabs);

// Bars and lists.

Slider& Bar(Node& parent, Vec2 at, Vec2 size, std::string_view fill = "kit/bar-green");  // Starts empty.
Slider& BarFill(Node& track, std::string_view fill);                                     // A further fill on top.

// A scroll view; its content, which is returned, keeps what is added to it in `columns`.
Node& List(Node& parent, Vec2 at, Vec2 size, int columns = 1, float gap = 10);
ScrollView& ViewOf(Node& list);
ScrollView& Scroller(Node& parent, Vec2 at, Vec2 size, Vec2 contentSize);  // Its content is laid out by hand.

inline constexpr float kInnerWidth = 632;  // Of a popup.
Node& Row(Node& parent, Vec2 at = {}, Vec2 size = {kInnerWidth, 88});

struct StatLabels {
  Text& value;
  Text& gain;
};
StatLabels StatRow(Node& parent, std::string_view icon, Words words, float y, float height = 84);

// Screens. Each starts hidden; showing `screen` opens it above those that are open.

struct Window {
  Node& screen;
  Node& panel;  // What pops open, and what the contents go on.
  Text& title;
  Button& close;
};
// The contents have kInnerWidth, from `panel.Top() - 80` down to `panel.Bottom() + 46`.
Window Popup(Scene& scene, std::string name, Words title, float height, std::string_view frame = "kit/popup");
// Fills the canvas, whose height differs between phones. The contents go below `panel.Top() - 125`.
Window FullScreen(Scene& scene, std::string name, Words title, std::string_view backdrop = "kit/backdrop");

// Runs an action each time its object is shown.
class OnOpening : public Component {
 public:
  explicit OnOpening(Action action) : action_(std::move(action)) {}

 private:
  void OnEnable() override { action_(); }
  Action action_;
};

Action Opens(std::string screenName);

}  // namespace kit
