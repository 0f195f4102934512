/*
 * Builds the list of event milestones and the popup that hands out the rewards when an event is
 * over. BuildEventRewards takes the existing EventTimer, adds an EventRewards component to its
 * screen and gives both their widgets. BuildCollection then gives the timer its claim popup and
 * the function showCollected, which redraws that popup for each reward paid.
 */
#include "events/EventTimer.h"
#include "platform/figures/Particles.h"
#include "scenes/Screens.h"
#include "scenes/events/MilestoneTile.h"
#include "state/PlayerStats.h"

namespace {

using namespace kit;

// Milestones count from 0, but the disc shows milestone + 1. The number on the bar is the count of
// tickets the milestone takes. Lock and check mark share one place at the right, so at most one of
// them should be visible.
EventRewards::Row BuildRow(Node& list, int milestone) {
  Node& row = Row(list, {}, {kInnerWidth, 124});
  Label(Icon(row, "kit/round-plum", {-278, 2}, 54).node(), std::to_string(milestone + 1), {0, 2}, {44, 36}, Bold(26));
  ShowPromise(RewardTile(row, {-190, 2}, 104), milestone);
  Slider& progress = Bar(row, {58, -20}, {320, 40});
  Label(progress.node(), std::to_string(PlayerStats::kEventMilestoneTickets[milestone]), {}, {200, 34}, Bold(25));
  Icon(progress.node(), "icons/event-ticket", {-156, 0}, 54);
  return {row, Label(row, "", {50, 29}, {344, 40}, Plain(27).Left()), progress,
          Icon(row, "icons/lock", {268, 2}, 48).node(), Icon(row, "icons/check", {268, 2}, 62).node()};
}

// The reward just paid, large, above all that came before it.
void BuildCollection(Scene& scene, EventTimer& timer) {
  const Window window = Popup(scene, "EventCollection", Key("eventOver"), 1130, "kit/popup-dark");
  timer.EventRewardsCollection = window.screen;
  timer.CloseRewardsBtn = window.close.node();
  TextButton(window.panel, "GetNextEventReward", Key("eventContinue"), {0, -462}, {420, 104}, Green,
             [&timer] { timer.GetNextEventReward(); });

  // The two groups, this one and claim, cover the same part of the panel. The timer holds both, so
  // that it can show the one that fits.
  Node& nothing = window.panel.AddChild("nothing");
  timer.EventNoRewardsTxtObj = nothing;
  Rays(nothing, {0, 190}, 520, kLilac).node().alpha = 0.4f;
  Icon(nothing, "chests/1", {0, 190}, 320);
  Label(nothing, Key("eventNoRewards"), {0, -90}, {590, 150}, Bold(36));
  Label(nothing, Key("eventNextTime"), {0, -260}, {560, 140}, Soft(28));

  Node& claim = window.panel.AddChild("claim");
  timer.EventRewardsClaimObj = claim;
  Rays(claim, {0, 330}, 400);
  RewardView& latest = RewardTile(claim, {0, 350}, 240, "");
  Text& name = Label(claim, "", {0, 204}, {560, 52}, Gold(40));
  timer.EventRewardsClaimTxt = Label(claim, "", {0, 158}, {560, 36}, Soft(25));
  Particles& sparks = claim.AddChild("sparks", {0, 350})
                          .Add<Particles>("kit/sparkle", Burst{.count = 14, .seconds = 0.7f, .speed = 380, .size = 44});

  Node& shelf = Box(claim, "kit/inset-dark", {0, -134}, {kInnerWidth, 516});
  for (int place = 0; place < EventRewards::kMilestones; ++place) {
    // Five tiles to a row: place 7 has column 2 and row 1, so it lies at x = 0 and y = 63.
    RewardTile(shelf, {-244.f + 122 * (place % 5), 185.f - 122 * (place / 5)}, 114, "kit/tile-blue");
  }
  // The function outlives this call, yet captures by reference. That works because shelf, latest,
  // name and sparks are themselves references to widgets in the scene; a plain local variable
  // captured here would dangle.
  timer.showCollected = [&](int milestone, const Reward& reward) {
    for (Node& tile : shelf.Children()) {
      const int place = tile.Index();
      // A hero who was drawn in this run of the claim keeps her face.
      if (place >= milestone || tile.alpha < 1 || !tile.Get<RewardView>().picture().picture()) {
        // Milestone 0 resets the whole shelf, as every place is then at or past it. Later calls
        // skip a tile that is before the milestone, fully opaque and has a picture.
        ShowPromise(tile.Get<RewardView>(), place);
      }
      // Set after the check above, which reads the alpha left by the previous call. With milestone
      // 3 and five milestones reached, places 0 to 3 are opaque, place 4 is at 0.55 and the rest
      // are at 0.15.
      tile.alpha = place <= milestone ? 1 : place < EventRewards::Reached() ? 0.55f : 0.15f;
    }
    // Replaces the promise that the loop has just drawn with the reward really paid.
    shelf.Child(milestone).Get<RewardView>().Show(reward);
    latest.Show(reward);
    name.Set(reward.Name());
    sparks.Play();
  };
}

}  // namespace

void BuildEventRewards(Scene& scene) {
  EventTimer& timer = *The<EventTimer>();
  const Window window = Popup(scene, "EventRewards", Key("eventRewardsTitle"), 1220);
  Node& panel = window.panel;
  EventRewards& rewards = window.screen.Add<EventRewards>();
  timer.eventRewards = rewards;

  Node& head = Box(panel, "kit/inset-dark", {0, 438}, {kInnerWidth, 180});
  Rays(head, {-232, 0}, 190);
  Icon(head, "icons/event-ticket", {-232, 0}, 112);
  rewards.eventTicketsAmount = Label(head, "", {72, 52}, {450, 50}, Gold(40).Left());
  rewards.eventTicketsInfoTxt = Label(head, "", {72, -26}, {450, 104}, Soft(23).Left());

  Node& list = List(panel, {0, -52}, {kInnerWidth, 780}, 1, 6);
  rewards.scrollRect = ViewOf(list);
  for (int milestone = 0; milestone < EventRewards::kMilestones; ++milestone) {
    rewards.RewardList.push_back(BuildRow(list, milestone));
  }

  rewards.claimRewardsBtn = TextButton(panel, "GetEventReward", Key("claim"), {0, -508}, {420, 104}, Green, [&timer] {
                              timer.GetEventReward();
                            }).button.node();
  // The note lies where the claim button is, so only one of the two should be visible at a time.
  Node& note = Box(panel, "kit/inset", {0, -508}, {kInnerWidth, 104});
  rewards.eventRewardText2 = note;
  Icon(note, "icons/clock", {-260, 0}, 66);
  Label(note, Key("eventPaidAtEnd"), {44, 18}, {510, 40}, Plain(25));
  timer.rewardsEventTimeLeft = Label(note, "", {44, -22}, {510, 36}, Bold(27));
  BuildCollection(scene, timer);
}
