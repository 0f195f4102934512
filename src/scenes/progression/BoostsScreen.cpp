/*
 * Builds the multiplier tags on the two pills of the top bar and the popup that lists the boosts.
 * Every row is made in advance and hidden, and ItemBonus receives the rows and their time texts,
 * so showing a boost needs no new nodes. The main screen's pills must exist before this runs.
 */
#include "progression/ItemBonus.h"
#include "scenes/MainScreen.h"
#include "scenes/Screens.h"

namespace {

using namespace kit;

// A tag that hangs from a pill of the top bar. The pill's text and the tag lead to the overview.
Text& MultiplierTag(Node& pill, ItemBonus& boosts) {
  // Leaves the first 72 of the pill free. On a pill 300 wide, the touch area is 228 wide around 36
  // and so reaches from -78 to 150, the pill's right edge.
  const float width = pill.size.x - 72;
  Button& open = Touchable(pill, "OpenBoosts", {36, -8}, {width, 88}, Opens("Boosts"));
  open.Then([&boosts] { boosts.OpenBoostOverview(); });
  Node& tag = Box(open.node(), "kit/pill-green", {68 - width / 2, -36}, {152, 30});
  // Off while the text is blank, so that no empty tag hangs from the pill.
  tag.Get<Image>().SetEnabled(false);
  return Label(tag, "", {0, 1}, {138, 28}, Bold(20));
}

// Holds references into the node tree, so it can be returned by value.
struct BoostRow {
  Node& node;
  Text& time;
};

// Rows with a countdown leave the time blank for ItemBonus to write; lasting boosts pass a fixed
// text.
BoostRow AddRow(Node& list, std::string_view picture, Words name, int factor, Words time = {}) {
  Node& row = Row(list, {}, {kInnerWidth, 104}).Hide();
  Icon(Box(row, "kit/tile-purple", {-262, 2}, {88, 88}), picture, {0, 1}, 74);
  Label(row, "x" + std::to_string(factor), {-156, 2}, {104, 56}, Gold(40));
  Label(row, std::move(name), {22, 2}, {236, 80}, Plain(26).Left());
  return {row, Label(Box(row, "kit/gain", {226, 2}, {156, 50}), std::move(time), {}, {140, 44}, Plain(26).In(kForest))};
}

}  // namespace

void BuildBoosts(Scene& scene) {
  // Has a node of its own outside the popup, because the tags on the top bar use it too.
  ItemBonus& boosts = scene.canvas().AddChild("ItemsObject").AddThe<ItemBonus>();
  boosts.idleCashBoostTxt = MultiplierTag(*The<MainScreen>()->incomePill, boosts);
  boosts.cashBoostTxt = MultiplierTag(*The<MainScreen>()->goldPill, boosts);

  Node& panel = Popup(scene, "Boosts", Key("boostsTitle"), 1010).panel;
  Node& banner = Box(panel, "kit/inset-dark", {0, 360}, {kInnerWidth, 124});
  Rays(banner, {-240, 0}, 150);
  Icon(banner, "icons/multiplier", {-240, 0}, 92);
  Label(banner, Key("boostsAbout"), {62, 2}, {468, 104}, Soft(25).Left());

  Node& well = Box(panel, "kit/inset", {0, -28}, {kInnerWidth + 20, 628});
  Node& list = List(well, {0, 2}, {kInnerWidth + 4, 616}, 1, 6);
  const auto timed = [](ItemBonus::TimedView& view, const char* label, const BoostRow& row) {
    row.time.NameAfter(label);
    view = {row.node, row.time};
  };
  timed(boosts.x2AdBoostObj, "x2AdBoostTimer", AddRow(list, "items/boost-video", Key("boostsVideo"), 2));
  boosts.x2PermIdleObj = AddRow(list, "shop/DoubleIncome", Key("boostsIncome"), 3, Key("boostsForever")).node;
  boosts.idleOfferObj = AddRow(list, "shop/DoubleIdleIncome", Key("boostsIdleIncome"), 3, Key("boostsForever")).node;
  // Runs in step with ItemBonus::kBoosts, which sets the length of the loop below, so a new kind
  // there needs a label here.
  constexpr std::array kLabels{"x2PotionTimer", "x5PotionTimer", "x10PotionTimer", "x50PotionTimer",
                               "x100AdBoostTimer"};
  for (size_t kind = 0; kind < ItemBonus::kBoosts.size(); ++kind) {
    const int factor = ItemBonus::kBoosts[kind].factor;
    // The kinds below kItemBoosts are named as potions and the rest as bonuses, so the order
    // within kBoosts matters.
    const Words name = kind < ItemBonus::kItemBoosts ? Key("boostsPotion") : Key("boostsBonus");
    // The picture's name is made from the factor: 10 gives "items/boost-10". A new factor needs a
    // picture of that name.
    timed(boosts.rows[kind], kLabels[kind], AddRow(list, "items/boost-" + std::to_string(factor), name, factor));
  }

  boosts.NoActiveBoostsObj = well.AddChild("none");
  Icon(*boosts.NoActiveBoostsObj, "kit/glow", {0, 80}, 420);
  // The first entry spells out the tuple so that the others can be plain braces. A tilt of 0 also
  // marks the middle picture, which is larger (170 against 130), sits higher (90 against 60) and
  // comes last so that it lies over its neighbours.
  for (const auto& [factor, x, tilt] : {std::tuple{"2", -140.f, 12.f}, {"10", 140.f, -12.f}, {"5", 0.f, 0.f}}) {
    Icon(*boosts.NoActiveBoostsObj, std::string("items/boost-") + factor, {x, tilt ? 60.f : 90.f}, tilt ? 130 : 170)
        .node()
        .rotation = tilt;
  }
  Label(*boosts.NoActiveBoostsObj, Key("boostsNone"), {0, -70}, {560, 50}, Plain(34));
  Label(*boosts.NoActiveBoostsObj, Key("boostsHint"), {0, -140}, {520, 80}, Plain(25));

  // Presses the main screen's own button, so both ways run the same action. The button is looked
  // up at the click and need not exist when this popup is built.
  TextButton(panel, "OpenVideoBoost", Key("boostsGetMore"), {0, -406}, {440, 100}, Green,
             [] { The<MainScreen>()->videoBoost->Click(); });
}
