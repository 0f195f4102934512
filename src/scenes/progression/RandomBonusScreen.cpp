/*
 * Builds the popup that offers a random bonus for a video, and the side button on the main screen
 * that opens it. RandomBonus fills in the prize and can switch between the offer and the received
 * state. The main screen must exist first, because the side button and RandomBoostTimer are
 * attached to it.
 */
#include "progression/RandomBonus.h"
#include "progression/RandomBoostTimer.h"
#include "scenes/MainScreen.h"
#include "scenes/Screens.h"
#include "scenes/kit/GameWidgets.h"
#include "shop/AdPlacements.h"

using namespace kit;

void BuildRandomBonus(Scene& scene) {
  const Window window = Popup(scene, "RandomBonus", Key("randomBonusTitle"), 800);
  Node& panel = window.panel;
  RandomBonus& bonus = window.screen.AddThe<RandomBonus>();

  bonus.txtRewardedBonus = Label(Art(panel, "boosts/random", {0, 198}).node(), "", {-180, 10}, {240, 170}, Bold(42));
  Node& prize = Box(panel, "kit/inset-dark", {0, -70}, {kInnerWidth, 260});
  Rays(prize, {-164, 0}, 290);
  bonus.bonusSlots = Icon(prize, "", {-164, 6}, 160);
  bonus.txtValue = Label(prize, "", {-164, -90}, {200, 52}, Gold(42));
  bonus.txtBonusName = Label(prize, "", {136, 2}, {310, 200}, Bold(36));

  // Skip and watch share one node, so they vanish together once the prize is taken. The received
  // group below uses the same foot of the panel.
  bonus.btnWatch = panel.AddChild("offer", {0, -282});
  TextButton(*bonus.btnWatch, "SkipVideo", Key("randomBonusSkip"), {-192, 0}, {248, 108}, Wood,
             [&bonus] { bonus.SkipVideo(); });
  VideoButton(*bonus.btnWatch, ad::kRandomBonus, Key("collect"), {132, 0}, {368, 108}, Green);
  bonus.received = panel.AddChild("received");
  Icon(*bonus.received, "icons/check", {-84, -4}, 76);
  TextButton(*bonus.received, "Close", Key("randomBonusThanks"), {0, -282}, {400, 108}, Golden,
             [&screen = window.screen] { screen.Hide(); });

  Node& side = The<MainScreen>()
                   ->AddSideButton("OpenRandomBonus", "icons/random-bonus", Green, Opens("RandomBonus"))
                   .button.node();
  VideoMark(side, {26, -26}, 34);
  Badge(side, {27, 28}).Show();
  // The side button starts hidden. RandomBonus and RandomBoostTimer both hold this same node, so
  // either can change its visibility.
  bonus.RandomVideoBtn = side.Hide();
  The<MainScreen>()->node().AddThe<RandomBoostTimer>().randomBoostVideoBtn = side;
}
