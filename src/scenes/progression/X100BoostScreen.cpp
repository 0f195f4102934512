/*
 * Builds the x100 boost popup and a small timer on the main screen's boost button. ItemBonus
 * receives three views for the foot of the popup, the watch button, the running time and the
 * waiting time, and picks among them. ItemBonus and the main screen must exist first.
 */
#include "progression/ItemBonus.h"
#include "scenes/MainScreen.h"
#include "scenes/Screens.h"
#include "scenes/kit/GameWidgets.h"
#include "shop/AdPlacements.h"

using namespace kit;

void BuildX100Boost(Scene& scene) {
  ItemBonus& boosts = *The<ItemBonus>();
  Node& panel = Popup(scene, "X100Boost", Key("boostsBonus"), 780).panel;

  Label(Art(panel, "boosts/x100", {0, 188}).node(), "x100", {-190, 10}, {230, 150}, Gold(96));
  Label(panel, Key("x100BoostAbout"), {0, 20}, {kInnerWidth, 76}, Plain(27));

  Node& earnings = Box(panel, "kit/inset-dark", {0, -112}, {kInnerWidth, 160});
  Rays(earnings, {-190, 0}, 200);
  FollowingSide(Icon(earnings, "icons/gold-pile", {-190, 0}, 116));
  Label(earnings, Key("x100BoostEarned"), {84, 40}, {400, 34}, Soft(25));
  boosts.bonusBoostEarned = Label(earnings, "0", {84, -16}, {400, 70}, Gold(60));

  constexpr Vec2 kFoot{0, -274};
  boosts.x100Watch = VideoButton(panel, ad::kX100Boost, Key("x100BoostWatch"), kFoot, {480, 112}, Green).button.node();
  // Makes a hidden row at the watch button's place and returns it with its time label, so that row
  // and text can be handled as one view.
  const auto status = [&](const char* label, std::string_view icon, TextStyle style) -> ItemBonus::TimedView {
    Node& row = Row(panel, kFoot, {kInnerWidth, 108}).Hide();
    Icon(row, icon, {-256, 3}, 80);
    Text& time = Label(row, "", {46, 2}, {500, 80}, style);
    time.NameAfter(label);
    return {row, time};
  };
  boosts.x100Running = status("bonusBoostTimer", "items/boost-100", Plain(36).In(kForest));
  boosts.ResetX100BoostObj = status("x100ResetTimerTxt", "icons/hourglass", Plain(28));

  Text& sideTime = Plate(The<MainScreen>()->x100Boost->node(), "", {0, -34}, {66, 28}, Gold(20));
  // The view holds the plate, not just the label, so hiding it leaves no empty plate on the
  // button.
  boosts.x100SideTimer = {sideTime.node().Parent().Hide(), sideTime};
}
