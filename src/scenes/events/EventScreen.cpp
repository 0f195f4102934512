/*
 * Builds the event popup and connects the ways into it. BuildEvent creates the EventTimer, which
 * receives the widgets to keep up to date and handles the start button. BuildEntrances then gives
 * the main screen's event button and the tents on the map one shared action, CheckEventStatus. The
 * main screen and the MapManager, with its tents, have to exist by then.
 */
#include "events/EventTimer.h"
#include "production/MapManager.h"
#include "scenes/MainScreen.h"
#include "scenes/Screens.h"
#include "scenes/events/MilestoneTile.h"

namespace {

using namespace kit;

Node& BuildPreview(Node& box, std::array<int, 4> milestones) {
  Node& preview = box.AddChild("preview", {0, 6});
  for (int place = 0; place < 4; ++place) {
    // The numbers passed in count from 1 and the reward table from 0, so 18 shows entry 17. The
    // tiles lie at x = -225, -75, 75 and 225.
    ShowPromise(RewardTile(preview, {-225.f + 150 * place, 0}, 136, "kit/tile-blue"), milestones[place] - 1);
  }
  return preview;
}

void BuildEntrances(EventTimer& timer) {
  const Action open = [&timer] { timer.CheckEventStatus(); };
  MainScreen& main = *The<MainScreen>();
  main.event->Instead(open);
  Node& button = main.event->node();
  timer.TimerStartEvent[EventTimer::kButtonWord] = Plate(button, "", {0, -34}, {88, 26}, Bold(19));
  timer.buttonCountdown = Label(button, "", {0, -10}, {84, 26}, Gold(21));
  timer.eventRewardsClaimSign = Badge(button, {27, 28});
  timer.actualEventTimeLeft = Label(main.eventTickets->node(), "", {0, -42}, {270, 30}, Bold(21));

  MapManager& map = *The<MapManager>();
  timer.MapObj = map.node();
  for (int site = 0; site < kMainAreas; ++site) {
    Button& tent = *map.EventSite[site];
    tent.Instead(open);
    timer.MapEventLock[site] = Icon(tent.node(), "icons/lock", {32, -30}, 44).node();
    Text& label = Plate(tent.node(), "", {0, -70}, {196, 40}, Gold(22));
    // TimerStartEvent holds labels in fixed slots; the tents take a run of them, one for each main
    // area, starting at kFirstTent.
    timer.TimerStartEvent[EventTimer::kFirstTent + site] = label;
    // The label's parent is the plate, so the timer gets the whole plate here and its image on the
    // next line.
    timer.MapEventTimeInfo[site] = label.node().Parent();
    timer.MapEventTitleImages[site] = label.node().Parent().Get<Image>();
  }
  timer.MapEventTitleColors = {"kit/plate", "kit/pill-green"};
}

}  // namespace

void BuildEvent(Scene& scene) {
  EventTimer& timer = scene.canvas().AddChild("events").AddThe<EventTimer>();
  const Window window = Popup(scene, "Event", "", 1090);
  Node& panel = window.panel;
  timer.EventOverviewObj = window.screen;
  timer.actualEventNameTxt = window.title;

  timer.EventOverviewBG = Art(panel, "", {0, 302}, {kInnerWidth, 320});
  timer.EventOverviewBG->node().name = "EventOverviewBG";
  const AmountPill countdown = Pill(panel, "icons/clock", {0, 142}, {400, 58});
  countdown.node.name = "eventCountdown";
  timer.TimerStartEvent[EventTimer::kOverviewCountdown] = countdown.amount;
  timer.EventSignImg = Icon(panel, "", {-252, 28}, 130);
  Label(panel, Key("eventAbout"), {72, 28}, {484, 150}, Plain(26).Left());

  Node& prizes = Box(panel, "kit/inset-dark", {0, -214}, {kInnerWidth, 316});
  Label(prizes, Key("eventTopRewards"), {0, 118}, {580, 44}, Gold(32));
  // Both previews lie at the same place, one for each kind of event, so only one should be
  // visible.
  timer.BigEventOVRewards = BuildPreview(prizes, {18, 14, 19, 20});
  timer.ShortEventOVRewards = BuildPreview(prizes, {7, 10, 11, 12});
  TextButton(prizes, "OpenEventRewards", Key("eventAllRewards"), {0, -108}, {340, 80}, Blue, Opens("EventRewards"));

  const LabelledButton start =
      TextButton(panel, "StartDungeonEvent", "", {0, -440}, {520, 108}, Green, [&timer] { timer.StartDungeonEvent(); });
  timer.eventOverviewBtn = start.button;
  timer.TimerStartEvent[EventTimer::kOverviewButton] = start.label;
  BuildEntrances(timer);
}
