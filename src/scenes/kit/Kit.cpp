/*
 * Builds the common widgets out of nodes and components and returns references into the tree,
 * which the parents go on owning. The small builders carry the larger ones: Art is under Icon and
 * Box, Touchable is under the buttons, and Dress finishes both kinds of window. Sizes are worked
 * out once, while building, so a node that is resized later does not lay its contents out again.
 * Positions count from the parent's middle, with y growing upwards.
 */
#include "scenes/kit/Kit.h"

#include "platform/figures/Motion.h"
#include "platform/ui/Pictures.h"
#include "shop/effects/BackButtonScript.h"
#include "shop/effects/Bounce.h"
#include "shop/effects/Pulse.h"
#include "shop/effects/RotateUI.h"
#include "shop/effects/ScaleEffect.h"
#include "shop/effects/ScaleTiledBG.h"

namespace kit {
namespace {

// Indexed by Hue, so the order must stay that of the enum. The names also end up in picture names,
// as in "kit/button-gold" for Golden.
constexpr const char* kHueNames[] = {"green", "gold", "purple", "blue", "wood", "red", "plum"};
constexpr float kLip = 5;  // A button's face lies this far above its middle.

// The part that Popup and FullScreen share. The ribbon is 110 high, so in a popup, centred at
// Top() - 16, it ends at Top() - 71, just above where the contents may begin; in a full screen it
// ends at Top() - 123.
Window Dress(Node& screen, Node& panel, Words title, Vec2 ribbonAt, Vec2 closeAt) {
  screen.Add<Blocker>();
  panel.Add<ScaleEffect>(kDeltaTime);
  // Above whatever the screen puts on the panel later.
  Node& ribbon = Box(panel, "kit/ribbon", ribbonAt, {560, 110});
  Button& close = Touchable(panel, "Close", closeAt, {88, 88}, [&screen] { screen.Hide(); });
  ribbon.layer = close.node().layer = 10;
  close.node().Add<Image>("kit/close");
  screen.Add<BackButtonScript>(close);
  return {screen, panel, Label(ribbon, std::move(title), {0, 13}, {416, 60}, Bold(42)), close};
}

}  // namespace

std::string ButtonFace(Hue hue) { return std::string("kit/button-") + kHueNames[hue]; }

Image& Art(Node& parent, std::string_view picture, Vec2 at, Vec2 size) {
  Image& image = parent.AddChild(std::string(picture), at, size).Add<Image>(picture);
  // Without a size the node takes that of its picture, here and only once: a picture set later
  // does not change it, and one that is not found leaves the size at zero.
  if (size == Vec2{} && image.picture()) image.node().size = image.picture()->box.Size();
  return image;
}

Image& Icon(Node& parent, std::string_view picture, Vec2 at, float size) {
  return Art(parent, picture, at, {size, size});
}

Node& Box(Node& parent, std::string_view picture, Vec2 at, Vec2 size) {
  Image& image = Art(parent, picture, at, size);
  image.mode = Image::kStretch;
  return image.node();
}

Text& Label(Node& parent, Words words, Vec2 at, Vec2 size, TextStyle style) {
  return parent.AddChild("label", at, size).Add<Text>(std::move(words), style);
}

Text& Plate(Node& parent, Words words, Vec2 at, Vec2 size, TextStyle style) {
  return Label(Box(parent, "kit/plate", at, size), std::move(words), {}, size - Vec2{14, 4}, style);
}

Image& Rays(Node& parent, Vec2 at, float size, Color tint) {
  Image& rays = Icon(parent, "kit/rays", at, size);
  rays.tint = tint;
  rays.node().Add<RotateUI>();
  return rays;
}

Node& Badge(Node& parent, Vec2 at, std::string_view picture) {
  Node& badge = Icon(parent, picture, at, 26).node().Hide();
  badge.Add<ScaleReadySign>();
  return badge;
}

// Two nodes share the work: the outer one stands at the tip and holds the rotation, the inner one
// bobs. The picture is set off from them, so that the hand turns about its tip and not about its
// own middle.
Node& Pointer(Node& parent, Vec2 tip, float degrees) {
  Node& pointer = parent.AddChild("pointer", tip).Hide();
  pointer.rotation = degrees;
  Node& bobbing = pointer.AddChild("bobbing");
  bobbing.Add<VerticalArrow>();
  Art(bobbing, "kit/pointer", {8, 47});
  return pointer;
}

AmountPill Pill(Node& parent, std::string_view icon, Vec2 at, Vec2 size) {
  Node& pill = Box(parent, "kit/pill", at, size);
  return {pill, Icon(pill, icon, {pill.Left() + size.y / 2, 0}, size.y * 0.72f),
          Label(pill, "", {size.y * 0.33f, 0}, {size.x - size.y * 1.2f, size.y - 12}, Bold(size.y / 2).Amount())};
}

Button& Touchable(Node& parent, std::string name, Vec2 at, Vec2 size, Action action) {
  return parent.AddChild(std::move(name), at, size).Add<Button>().Then(std::move(action));
}

LabelledButton TextButton(Node& parent, std::string name, Words words, Vec2 at, Vec2 size, Hue hue, Action action) {
  Button& button = Touchable(parent, std::move(name), at, size, std::move(action));
  return {button, button.node().Add<Image>(ButtonFace(hue)),
          Label(button.node(), std::move(words), {0, kLip}, size - Vec2{28, 22}, Bold(std::min(40.f, size.y * 0.39f)))};
}

PicturedButton RoundButton(Node& parent, std::string name, std::string_view icon, Vec2 at, Hue hue, Action action,
                           float size) {
  // The area to touch never falls below 88, while the picture keeps `size`: the pager's arrows of
  // 72 still answer within 88.
  const float reach = std::max(size, 88.f);
  Button& button = Touchable(parent, std::move(name), at, {reach, reach}, std::move(action));
  Icon(button.node(), std::string("kit/round-") + kHueNames[hue], {}, size);
  return {button, Icon(button.node(), icon, {0, 2}, size * 0.64f)};
}

PricedButton PriceButton(Node& parent, std::string name, Words words, std::string_view icon, Vec2 at, Vec2 size,
                         Hue hue, Action action) {
  Button& button = Touchable(parent, std::move(name), at, size, std::move(action));
  Node& node = button.node();
  node.Add<Image>(ButtonFace(hue));
  const float face = size.y - 20;
  // The offsets fit together at any width from 400 up: the words end 234 short of the right edge
  // and the price inlay starts 228 short of it, which leaves a gap of 6. Change one and the others
  // must follow.
  if (size.x >= 400 && !words.text.empty()) {
    Node& inlay = Box(node, "kit/price", {node.Right() - 124, kLip}, {208, face * 0.72f});
    return {button, Label(node, std::move(words), {-106, kLip}, {size.x - 256, face}, Bold(40)),
            Icon(inlay, icon, {-72, 0}, face * 0.54f), Label(inlay, "", {25, 0}, {142, 44}, Gold(34).Amount())};
  }
  // Read before `words` is moved into the label. That label is made even when it is empty, so the
  // returned reference is always good.
  const bool alone = words.text.empty();
  // For 340 by 104 the face is 84 high, the icon 67.2, and 236.8 remain for the words and the
  // price below them.
  const float iconSize = std::min(face * 0.8f, size.x * 0.26f), width = size.x - iconSize - 36;
  const float x = node.Right() - 14 - width / 2, priceSize = std::min(34.f, face * (alone ? 0.58f : 0.46f));
  return {button, Label(node, std::move(words), {x, kLip + face * 0.23f}, {width, face * 0.45f}, Bold(face * 0.36f)),
          Icon(node, icon, {node.Left() + 15 + iconSize / 2, kLip}, iconSize),
          Label(node, "", {x, alone ? kLip : kLip - face * 0.21f}, {width, face * 0.55f}, Bold(priceSize))};
}

void Pager(Node& parent, Vec2 at, float reach, std::string previousName, Action previous, std::string nextName,
           Action next) {
  RoundButton(parent, std::move(previousName), "kit/arrow-left", at - Vec2{reach, 0}, Plum, std::move(previous), 72);
  RoundButton(parent, std::move(nextName), "kit/arrow-right", at + Vec2{reach, 0}, Plum, std::move(next), 72);
}

void Tabs::Light(int index) {
  // Goes over all children of the row, so each must be a button with an Image. An index that no
  // tab has leaves them all unlit.
  for (Node& tab : node().Children()) tab.Get<Image>().SetPicture(ButtonFace(tab.Index() == index ? Golden : Wood));
}

Tabs& TabRow(Node& parent, Vec2 at, Vec2 size, std::vector<Tabs::Tab> tabs) {
  constexpr float kGap = 12;
  Node& node = parent.AddChild("tabs", at, size);
  Tabs& row = node.Add<Tabs>();
  // One gap is added before dividing, as the last tab has none after it: three tabs in 600 get a
  // pitch of 204 and a width of 192, and 3 * 192 + 2 * 12 is 600 again.
  const float pitch = (size.x + kGap) / tabs.size();
  for (Tabs::Tab& tab : tabs) {
    // Taken before the button is added, so it is the place that the button is about to get.
    // Lighting goes in as the first action, the tab's own follows.
    const int index = node.ChildCount();
    TextButton(node, tab.name, tab.words, {node.Left() + (pitch - kGap) / 2 + index * pitch, 0}, {pitch - kGap, size.y},
               Wood, [&row, index] { row.Light(index); })
        .button.Then(tab.action);
  }
  // Only the look: the first tab's action has not run, so its contents must be put up by the
  // caller.
  row.Light(0);
  return row;
}

Slider& Bar(Node& parent, Vec2 at, Vec2 size, std::string_view fill) {
  return BarFill(Box(parent, "kit/bar-track", at, size), fill);
}

Slider& BarFill(Node& track, std::string_view fill) {
  // The rim is for both sides together: a track 30 high gets 6, so 3 show above the fill and 3
  // below. The limits keep it between 4 and 8.
  const float rim = std::clamp(track.size.y / 5, 4.f, 8.f);
  Slider& slider = track.Add<Slider>(Box(track, fill, {}, track.size - Vec2{rim, rim}));
  slider.SetValue(0);
  return slider;
}

ScrollView& Scroller(Node& parent, Vec2 at, Vec2 size, Vec2 contentSize) {
  Node& window = parent.AddChild("view", at, size);
  ScrollView& view = window.Add<ScrollView>(window.AddChild("content", {}, contentSize));
  view.ScrollToTop();
  return view;
}

Node& List(Node& parent, Vec2 at, Vec2 size, int columns, float gap) {
  Node& list = Scroller(parent, at, size, size).content();
  list.Add<Grid>(columns, gap);
  return list;
}

// Relies on Scroller making the content a direct child of the node with the ScrollView, so pass
// only what List returned.
ScrollView& ViewOf(Node& list) { return list.Parent().Get<ScrollView>(); }

Node& Row(Node& parent, Vec2 at, Vec2 size) { return Box(parent, "kit/row", at, size); }

// The columns are fixed for a row of kInnerWidth, which reaches 316 to either side: words from
// -224 to 4, value from 7 to 161, gain from 170 to 306. Only the tile, its icon and the height of
// the words follow `height`.
StatLabels StatRow(Node& parent, std::string_view icon, Words words, float y, float height) {
  Node& row = Row(parent, {0, y}, {kInnerWidth, height});
  const float tile = height - 16;
  Icon(Box(row, "kit/tile-blue", {row.Left() + 10 + tile / 2, 2}, {tile, tile}), icon, {0, 1}, tile * 0.74f);
  Label(row, std::move(words), {-110, 2}, {228, height - 18}, Plain(26).Left());
  return {Label(row, "", {84, 2}, {154, 44}, Bold(30).Right().Amount()),
          Label(Box(row, "kit/gain", {238, 2}, {136, 46}), "", {}, {124, 40}, Plain(23).In(kForest).Amount())};
}

Window Popup(Scene& scene, std::string name, Words title, float height, std::string_view frame) {
  Node& screen = Screen::Add(scene, std::move(name));
  screen.Add<Shade>(Color::Hex(0x1f0c26, 0.74f));
  screen.Get<Screen>().dimsBelow = true;
  Node& panel = Box(screen, frame, {0, -12}, {724, height});
  return Dress(screen, panel, std::move(title), {0, panel.Top() - 16}, {panel.Right() - 26, panel.Top() - 14});
}

Window FullScreen(Scene& scene, std::string name, Words title, std::string_view backdrop) {
  Node& screen = Screen::Add(scene, std::move(name));
  screen.Get<Screen>().coversAll = true;
  // A sibling of the panel, not its parent, so the panel's ScaleEffect is not put on the backdrop.
  // It is added first to lie beneath.
  Node& background = screen.AddChild("backdrop", {}, screen.size);
  background.Add<Image>(backdrop, Image::kCover);
  background.Add<ScaleTiledBG>();
  Node& panel = screen.AddChild("panel", {}, screen.size);
  return Dress(screen, panel, std::move(title), {0, panel.Top() - 68}, {panel.Right() - 54, panel.Top() - 56});
}

Action Opens(std::string screenName) {
  // The name is looked up at each run, not here, so a button may be built before the screen that
  // it opens.
  return [screenName] { ScreenNamed(screenName).Show(); };
}

}  // namespace kit
