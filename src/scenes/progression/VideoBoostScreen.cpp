/*
 * Builds the video boost popup, with a gauge of the boost time gathered and a row of check boxes
 * leading to a reward item. The fields are split between two shared objects: ItemBonus has the
 * timers, slider and watch button, while PlayerStats has the check boxes, the reward button and
 * the shine on the main screen. These two and the main screen must exist beforehand.
 */
#include "progression/ItemBonus.h"
#include "progression/ItemLook.h"
#include "scenes/MainScreen.h"
#include "scenes/Screens.h"
#include "scenes/kit/GameWidgets.h"
#include "shop/AdPlacements.h"
#include "shop/effects/Pulse.h"
#include "state/PlayerStats.h"

namespace {

using namespace kit;

void BuildRewardRow(Node& box, ItemBonus& boosts, PlayerStats& stats) {
  Label(box, Key("videoBoostRow"), {0, 106}, {590, 36}, Soft(25));
  stats.AdBoostCheckboxes = box.AddChild("check boxes", {-222, 30});
  for (int video = 0; video < ItemBonus::kVideosForReward; ++video) {
    // The boxes are the only children of their node, so child n stands for video n, counted from
    // 0.
    Icon(*stats.AdBoostCheckboxes, "kit/check-off", {video * 104.f, 0}, 84);
  }
  Icon(box, "kit/arrow-right", {84, 30}, 52);
  Rays(box, {196, 28}, 160);
  Icon(box, ItemPicture(ItemBonus::kRewardItem), {196, 32}, 104);
  Label(box, ItemDuration(ItemBonus::kRewardItem), {270, 8}, {60, 36}, Gold(28));

  stats.GetAdRewardBtn = TextButton(box, "StartAdRewardTimer", Key("collect"), {0, -80}, {340, 88}, Golden, [&boosts] {
                           boosts.StartAdRewardTimer();
                         }).button;
  // Takes the place of the collect button, so only one of the two should be visible.
  boosts.adRewardTimer = Plate(box, "", {0, -78}, {540, 56}, Gold(26));
  // The label's parent is the plate behind it. Switching the parent hides the plate along with the
  // text.
  stats.AdRewardTimerObj = boosts.adRewardTimer->node().Parent();
}

}  // namespace

void BuildVideoBoost(Scene& scene) {
  PlayerStats& stats = *The<PlayerStats>();
  ItemBonus& boosts = *The<ItemBonus>();
  Node& panel = Popup(scene, "VideoBoost", Key("boostsVideo"), 1040).panel;

  Label(Art(panel, "boosts/video", {0, 318}).node(), "x2", {-195, 10}, {210, 150}, Gold(130));
  Label(panel, Key("videoBoostAbout"), {0, 154}, {kInnerWidth, 72}, Plain(26));

  Node& gauge = Box(panel, "kit/inset", {0, 50}, {kInnerWidth, 120});
  Icon(gauge, "items/boost-video", {-256, 2}, 92);
  boosts.adBoostTimer = Label(gauge, "", {0, 30}, {390, 38}, Plain(27).Left());
  Label(gauge, "12h", {256, 30}, {76, 38}, Bold(26).Right());
  boosts.adBoost_slider = Bar(gauge, {48, -20}, {496, 44});
  // Marks the borders between steps and leaves out both ends, so n steps get n - 1 notches.
  for (int notch = 1; notch < ItemBonus::kFullVideoBoost / ItemBonus::kVideoBoostSeconds; ++notch) {
    Node& track = boosts.adBoost_slider->node();
    // The usable track is 496 less 4 at each end, so 488. The divisor 6 is the number of steps and
    // has to agree with the loop's quotient. Notch 3 lies 4 + 244 = 248 from the left, exactly the
    // middle.
    track.AddChild("notch", {track.Left() + 4 + notch * 488 / 6.f, 0}, {3, 36}).Add<Shade>(Color::Hex(0xffffff, 0.3f));
  }
  boosts.adBoostWatch = VideoButton(panel, ad::kVideoBoost, Key("videoBoostWatch"), {0, -84}, {480, 112}, Green).button;
  BuildRewardRow(Box(panel, "kit/inset-dark", {0, -312}, {kInnerWidth, 290}), boosts, stats);

  Button& open = *The<MainScreen>()->videoBoost;
  // Goes through ItemBonus, which gets the chance to bring the popup up to date as it is shown.
  open.Then([&boosts] { boosts.ShowVideoBoost(); });
  Image& shine = Icon(open.node(), "kit/glow", {}, 230);
  shine.tint = Color::Hex(0xffc455);
  // Keeps the glow behind the button's own picture.
  shine.node().layer = -1;
  stats.AdBoostShining = shine.node().Add<ScaleUI>();
  VideoMark(open.node(), {54, 52}, 36);  // Clear of "x2".
}
