/*
 * Builds the calendar of daily rewards and the popup that presents the reward of the day. The
 * DailyReward component receives every tile, the claim button and the popup's parts. The claim
 * button calls OpenDailyRewardClaimMask, and the popup's button later calls CollectDailyReward.
 */
#include "events/DailyReward.h"
#include "scenes/Screens.h"
#include "scenes/events/PrizePopup.h"

namespace {

using namespace kit;

constexpr int kColumns = 5;

DailyReward::Tile BuildTile(Node& panel, int day) {
  // Five tiles to a row, counted from day 0. Day 7 has column 2 and row 1, so it lies at x = 0 and
  // y = 358 - 138 = 220.
  const Vec2 at{128.f * (day % kColumns - 2), 358 - 138.f * (day / kColumns)};
  Node& tile = Box(panel, "events/day", at, {122, 132});
  Label(tile, std::to_string(day + 1), {0, 41}, {56, 28}, Bold(22));
  Node& today = tile.AddChild("today");
  Rays(today, {0, -10}, 116, Color{});
  Box(today, "kit/highlight", {0, -2}, tile.size + Vec2{26, 22});
  return {tile.Get<Image>(), Icon(tile, "", {0, -9}, 66), Label(tile, "", {0, -41}, {110, 28}, Bold(22)),
          Icon(tile, "icons/check", {0, -14}, 60).node(), today};
}

}  // namespace

void BuildDailyReward(Scene& scene) {
  Node& panel = Popup(scene, "DailyReward", Key("calendarTitle"), 1150).panel;
  DailyReward& calendar = panel.Add<DailyReward>();
  calendar.calendarHint = Label(panel, "", {0, 466}, {kInnerWidth, 64}, Plain(26));
  for (int day = 0; day < DailyReward::kDays; ++day) calendar.dayObjects[day] = BuildTile(panel, day);
  calendar.dailyRewardClaimBtn =
      TextButton(panel, "OpenDailyRewardClaimMask", Key("calendarOpen"), {0, -470}, {480, 104}, Green, [&calendar] {
        calendar.OpenDailyRewardClaimMask();
      }).button;

  const PrizePopup mask =
      BuildPrizePopup(scene, "DailyRewardClaimMask", Key("calendarTitle"), "CollectDailyReward", Key("collect"));
  // The popup's button already hides the popup; collecting is added to that.
  mask.button.Then([&calendar] { calendar.CollectDailyReward(); });
  calendar.claimMask = mask.screen;
  calendar.RerwardSprite = mask.picture;
  calendar.rewardAmountText = mask.amount;
  calendar.rewardText = mask.description;
}
