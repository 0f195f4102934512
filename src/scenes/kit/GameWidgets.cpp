/*
 * Provides composite widgets that the game's screens share, such as ad buttons, flying icons,
 * milestone boxes, amount tabs and upgrade buttons. FollowingSide and VideoMark register their
 * images with PlayerStats, and the larger widgets go through them, so PlayerStats must exist
 * before a widget with such an icon is built. The larger builders return the parts that a caller
 * still has to fill or wire up.
 */
#include "scenes/kit/GameWidgets.h"

#include "platform/figures/Motion.h"
#include "platform/ui/Pictures.h"
#include "shop/ItemSpawner.h"
#include "state/PlayerStats.h"

namespace kit {

// Records the image together with the name of the picture it has now, so the picture must be set
// before the call. The same image is returned, which lets the call wrap a new icon.
Image& FollowingSide(Image& currency) {
  The<PlayerStats>()->currencyImages.emplace_back(currency, currency.picture()->name);
  return currency;
}

Image& VideoMark(Node& parent, Vec2 at, float size) {
  Image& mark = Icon(parent, "icons/video", at, size);
  The<PlayerStats>()->videoMarks.emplace_back(mark.node());
  return mark;
}

LabelledButton VideoButton(Node& parent, int adNr, Words words, Vec2 at, Vec2 size, Hue hue) {
  const LabelledButton made = TextButton(parent, "WatchAd:" + std::to_string(adNr), std::move(words), at, size, hue,
                                         [adNr] { The<PlayerStats>()->WatchAd(adNr); });
  // The mark takes 56 percent of the button's height but at most 52: a height of 80 gives 44.8,
  // and one of 96 gives 52.
  const float mark = std::min(52.f, size.y * 0.56f);
  VideoMark(made.button.node(), {-size.x / 2 + 16 + mark / 2, 5}, mark);
  // Shifting by half the mark and narrowing by the mark plus 8 moves the label's left edge in by
  // the mark plus 4, and its right edge by 4, if the label is centred on its position.
  made.label.node().position.x += mark / 2;
  made.label.node().size.x -= mark + 8;
  return made;
}

ItemSpawner& Spawner(Node& parent, std::string_view icon, Vec2 at, Vec2 way) {
  Node& spawner = parent.AddChild("spawner", at);
  spawner.layer = 20;
  // The seed is fixed, so each spawner gets the same scatter.
  Random scatter(7);
  for (int i = 0; i < ItemSpawner::kFigures; ++i) {
    Image& figure = Icon(spawner, icon, {}, 40);
    if (icon == "icons/gold" || icon == "icons/gem") FollowingSide(figure);
    // Each figure starts 0.38 of a circle, or 136.8 degrees, after the one before, so neighbours
    // in the order fly apart.
    const float angle = 2 * kPi * i * 0.38f, duration = scatter.Range(0.7f, 1.1f);
    const Vec2 bulge = Vec2{std::cos(angle), std::sin(angle)} * scatter.Range(90.f, 190.f);
    // The values are copied because the motion runs long after this loop has ended.
    figure.node().Hide().Add<Motion>(
        [=](Node& node, float seconds) {
          // The size grows to full in the first eighth of the flight, starts to shrink at t = 0.9
          // and is down to half at t = 1.
          const float t = seconds / duration, size = std::min({1.f, 8 * t, 5 * (1.1f - t)});
          // The bulge counts for nothing at either end and most at t = 1/3, where its factor is
          // 4/9 while that of the way is 1/27. So the figures burst outwards first and then gather
          // at the end of the way.
          node.position = bulge * (3 * t * (1 - t) * (1 - t)) + way * (t * t * t);
          node.scale = {size * (0.75f + 0.25f * std::cos(angle + 14 * seconds)), size};
        },
        duration);
  }
  return spawner.Add<ItemSpawner>();
}

MilestoneBox Milestone(Node& panel, float y) {
  Node& box = Box(panel, "kit/inset", {0, y}, {kInnerWidth, 108});
  Label(box, Key("nextMilestone"), {-136, 28}, {316, 34}, Plain(24).Left());
  Slider& next = Bar(box, {-62, -17}, {468, 44});
  Icon(box, "kit/glow", {244, 4}, 110);
  FollowingSide(Icon(box, "icons/gem", {244, 15}, 62));
  // The spawner hangs on the panel at the icon's place, and 640 - y makes the flight end at height
  // 640 wherever the box stands: from y = 100 it rises by 540.
  return {BarFill(next.node(), "kit/bar-gold"), next, Label(box, "", {98, 28}, {140, 34}, Bold(27).Right()),
          Label(box, "", {244, -31}, {120, 34}, Bold(28)), Spawner(panel, "icons/gem", {244, y}, {-40, 640 - y})};
}

Text& AmountTabs(Node& panel, float y, const std::string& operation, std::function<void(std::string)> choose) {
  std::vector<Tabs::Tab> amounts;
  for (const std::string amount : {"1", "10", "100", "Max"}) {
    // Only the label is translated. The callback and the operation name keep the plain word "Max",
    // which callers can compare with.
    amounts.push_back({operation + ":" + amount, amount == "Max" ? Key("max") : amount, [=] { choose(amount); }});
  }
  // Index 3 is the place of "Max" in the list above, so the two must change together.
  Node& max = TabRow(panel, {0, y}, {kInnerWidth, 88}, std::move(amounts))[3].node();
  Text& count = Plate(max, "", {0, 46}, {144, 30}, Gold(19));
  // Only while Max is the choice.
  Node& plate = count.node().Parent().Hide();
  // Each tab gets a further action behind its choice: a tap on 10 hides the plate, and a tap on
  // Max shows it. The row's children must all be buttons for this to work.
  for (Node& tab : max.Parent().Children()) {
    tab.Get<Button>().Then([&plate, isMax = &tab == &max] { plate.SetActive(isMax); });
  }
  return count;
}

UpgradeParts UpgradeButton(Node& panel, std::string operation, Action buy) {
  const PricedButton made = PriceButton(panel, std::move(operation), Key("upgrade"), "icons/gold",
                                        {0, panel.Bottom() + 106}, {540, 110}, Green, std::move(buy));
  FollowingSide(made.icon);
  return {made.button, made.price, Icon(made.button.node(), "kit/badge-up", {-258, 44}, 46).node()};
}

// The button opens the named screen by itself. A caller that needs something done before that has
// to replace the action, as the cave's upgrade button does. The sign starts hidden and is returned
// for the caller to show.
LevelParts LevelButton(Node& parent, const std::string& screen, Vec2 at, Vec2 size) {
  const LabelledButton made = TextButton(parent, "Open" + screen, "", at, size, Blue, Opens(screen));
  Node& button = made.button.node();
  made.label.node().position.y = -8;
  Label(button, Key("level"), {0, 22}, {size.x - 18, 26}, Bold(21));
  Node& sign = Art(button, "kit/badge-up", size / 2 + Vec2{-12, 10}).node().Hide();  // Above the word, in any language.
  sign.Add<Sway>([](float seconds) { return Transform::Of({0, 3 * std::sin(5 * seconds)}); });
  return {made.button, made.label, sign};
}

}  // namespace kit
