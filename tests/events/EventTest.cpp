/*
 * Plays the timed event and its wheel of fortune as a player would: a test starts a game from a
 * save, taps buttons by name, moves the clock and reads the texts, the open screens and the state
 * behind them. That state sits largely in static members, so tests write to it directly only once
 * Start has loaded the save. After a jump of the clock a short Wait lets the game notice the new
 * time, and CollectOfflineGold then clears the popup that would cover the next button. The event
 * tests go from the bare window arithmetic to joining, ending and claiming; the wheel tests cover
 * prizes, stock, videos and an end in mid-spin.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "events/EventRewards.h"
#include "events/EventSchedule.h"
#include "events/EventTimer.h"
#include "events/ProgressQuestManager.h"
#include "events/SpinTimer.h"
#include "events/WheelOfFortune.h"
#include "events/WheelSpinRotation.h"
#include "platform/engine/Node.h"
#include "platform/storage/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "progression/ItemBonus.h"
#include "shop/AdPlacements.h"
#include "shop/IARManager.h"
#include "state/PlayerStats.h"
#include "support/Game.h"

namespace {

using State = GameState;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The parsed result is dereferenced unchecked, so the text must be a valid date. The time counts
// as UTC, which the summer time test relies on.
DateTime At(std::string_view text) { return *ParseDateText(text); }
int Owned(int itemNr) { return ItemBonus::gvItemArray[itemNr][ItemColumn::Owned]; }
Save Veteran() { return Save().Caves(9); }

// Does nothing unless the popup is on top, so it can be called after any step that may or may not
// have raised it.
void CollectOfflineGold(Game& game) {
  if (game.TopScreen() == "Offline") game->Tap("GetOfflineCash");
}

// Looks for the offline popup on both sides of the taps: before them it would cover the event
// button, after them it would cover the event area.
void Enter(Game& game) {
  CollectOfflineGold(game);
  game.Tap({"OpenEvent", "StartDungeonEvent"});
  CollectOfflineGold(game);
}

// A failed ASSERT leaves only this helper, not the test that called it, so the caller's later taps
// still run and may fail too.
void Spin(Game& game) {
  game->Tap("PressWheelSpin");
  ASSERT_TRUE(game.WaitUntil([&] { return game.IsOpen("WheelReward"); }, 14));
}

// Central Europe, for as long as it lives.
struct SummerTimeZone {
  // The old value is copied into a string before setenv runs, because the pointer from getenv may
  // not outlive the change.
  SummerTimeZone() {
    if (const char* zone = getenv("TZ")) before = zone;
    // In POSIX notation the sign is reversed, so CET-1 lies one hour ahead of UTC. Summer time
    // runs from the last Sunday of March to the last Sunday of October. Four in the afternoon is
    // thus 15:00 UTC in winter and 14:00 UTC in summer.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
  }
  ~SummerTimeZone() {
    // An empty optional means that TZ was not set at all, which differs from being set to an empty
    // text, so it is removed rather than blanked. Without the tzset that follows, the C library
    // could go on with the old zone.
    before ? setenv("TZ", before->c_str(), 1) : unsetenv("TZ");
    tzset();
  }
  std::optional<std::string> before;
};

// The closing second already counts as closed, while 18:00:00 is still closed and 18:00:01 is the
// first open second. In the gap the window is already the coming one: at 16:00:00 on Monday,
// closes and isBig tell of the window that ends on Wednesday. The big window is the one from
// Wednesday to Monday.
TEST(Event, WindowsCloseAtFourAndOpenAtSixOnMondayAndWednesday) {
  const struct {
    const char* time;
    bool isOpen, isBig;
    const char* closes;
  } cases[] = {{"2027-03-01 15:59:59", true, true, "2027-03-01 16:00:00"},
               {"2027-03-01 16:00:00", false, false, "2027-03-03 16:00:00"},
               {"2027-03-01 18:00:00", false, false, "2027-03-03 16:00:00"},
               {"2027-03-01 18:00:01", true, false, "2027-03-03 16:00:00"},
               {"2027-03-02 17:00:00", true, false, "2027-03-03 16:00:00"},
               {"2027-03-03 15:59:59", true, false, "2027-03-03 16:00:00"},
               {"2027-03-03 16:00:00", false, true, "2027-03-08 16:00:00"},
               {"2027-03-03 18:00:01", true, true, "2027-03-08 16:00:00"},
               {"2027-03-07 17:00:00", true, true, "2027-03-08 16:00:00"}};
  for (const auto& row : cases) {
    const EventWindow window = EventWindow::At(At(row.time));
    // Comparing tuples puts all three values into one failure message, next to the time of the
    // row.
    EXPECT_EQ(std::tuple(window.IsOpenAt(At(row.time)), window.isBig, ToDateText(window.closes)),
              std::tuple(row.isOpen, row.isBig, row.closes))
        << row.time;
  }
}

// The event is joined under winter time and ends under summer time, so its end has to follow the
// offset of the closing day: 14:00 UTC on Monday, not 15:00.
TEST(Event, TheEdgesFollowTheLocalClockIntoSummerTime) {
  const SummerTimeZone zone;
  Game game;
  game.clock = At("2027-03-27 12:00:00");  // The clocks go forward in the night that follows.
  game.Start(Veteran());
  Enter(game);
  // Jumps to the given time and then plays two seconds. From 13:59:55 the game reaches 13:59:57
  // and the event still runs; from 13:59:59 it reaches 14:00:01 and the event is over. The calls
  // must go forward in time.
  const auto playFrom = [&](const char* utc) {
    game->MoveClock(At(utc) - game->Now());
    game->Wait(2);
    CollectOfflineGold(game);
  };
  playFrom("2027-03-29 13:59:55");
  EXPECT_EQ(State::gvAreaNumber, 8);
  playFrom("2027-03-29 13:59:59");
  EXPECT_EQ(State::gvAreaNumber, 1);
  EXPECT_FALSE(game->CanTap("Close")) << "without a reward the only way on closes the event";
  // With no milestone reached, this button ends the event at once, and the overview can then show
  // the countdown to 16:00 UTC, a little under two hours away.
  game.Tap({"GetNextEventReward", "OpenEvent"});
  EXPECT_THAT(game.Text("TimerStartEvent", 2), testing::StartsWith("Next in: 1h59m"));

  // The game stays open, with no event joined, through a window and both of its gaps.
  for (const auto& [utc, isOpen] : {std::pair{"2027-03-29 15:59:55", false},
                                    {"2027-03-29 16:00:00", true},
                                    {"2027-03-31 13:59:55", true},
                                    {"2027-03-31 13:59:59", false},
                                    {"2027-03-31 15:59:55", false},
                                    {"2027-03-31 16:00:00", true}}) {
    // The rows keep clear of the exact edge: 15:59:55 ends at 15:59:57, still shut, and 16:00:00
    // ends at 16:00:02, just open.
    playFrom(utc);
    EXPECT_EQ(game->CanTap("StartDungeonEvent"), isOpen) << utc;
  }
  // The last row lies in the window that opens on Wednesday, which is the big one.
  EXPECT_TRUE(EventTimer::gvBigEvent);
}

// The status word, the current event's tent, the overview's countdown and its button, and the tent's plate.
std::array<std::string, 5> Lines() {
  const EventTimer& timer = *The<EventTimer>();
  // Event numbers start at 1 and the tents at 0. The tents' texts share one list with the other
  // lines, hence the offset kFirstTent.
  const int site = EventTimer::gvNextEventNr - 1;
  return {timer.TimerStartEvent[EventTimer::kButtonWord]->text(),
          timer.TimerStartEvent[EventTimer::kFirstTent + site]->text(),
          timer.TimerStartEvent[EventTimer::kOverviewCountdown]->text(),
          timer.TimerStartEvent[EventTimer::kOverviewButton]->text(), timer.MapEventTitleImages[site]->picture()->name};
}

// Waits in the language for a window to open on a Monday, and one step more; the words are its "soon", "now" and
// "letsGo".
void WatchTheWindowOpen(Game& game, Language language, const char* soon, const char* now, const char* letsGo) {
  game.clock = At("2027-03-01 17:59:50");  // A Monday.
  game.Start(Veteran());
  Host().localization->SetLanguage(language);
  // Lets the lines be written again in the language just set, and leaves less than a minute on the
  // countdown.
  game->Wait(1);
  const auto nextIn = testing::StartsWith("Next in: 0m");
  EXPECT_THAT(Lines(), ElementsAre(soon, nextIn, nextIn, nextIn, "kit/plate"));
  // Stops in the very step in which the event starts, because the opening words are brief: a
  // second later the status word and the tent both read "Event". Twenty seconds are ample for an
  // opening about ten seconds away.
  ASSERT_TRUE(game.WaitUntil([] { return EventTimer::gvEventStarted; }, 20));
  EXPECT_THAT(Lines(), ElementsAre(now, "Start Event", "Start Event", letsGo, "kit/pill-green"));
  game->Wait(1);
  EXPECT_THAT(Lines(), ElementsAre("Event", "Event", "Start Event", letsGo, "kit/pill-green"));
}

TEST(Event, ItsLinesTellOfTheWaitTheOpeningAndTheCloseOut) {
  Game game;
  WatchTheWindowOpen(game, Language::English, "Soon", "Open now!", "Let's go!");

  // Claimed inside the next window, and then in the gap after it.
  for (const auto& [claimed, lines] :
       {std::pair{"2027-03-03 18:30:00", std::array{"Now", "Event", "Now", "Let's go!", "kit/pill-green"}},
        {"2027-03-08 16:59:59", std::array{"Soon", "Next in: 1h0m", "Next in: 1h0m", "Next in: 1h0m", "kit/plate"}}}) {
    // The second round joins the window that opened on Wednesday, so each round has an event of
    // its own to end. At 18:30 a new window is already open and the lines say so; one second after
    // 16:59:59 on Monday, exactly an hour is left until the opening at six.
    Enter(game);
    game->MoveClock(At(claimed) - game->Now());
    game->Wait(1);
    CollectOfflineGold(game);
    game->Tap("GetNextEventReward");
    EXPECT_THAT(Lines(), ElementsAreArray(lines)) << claimed;
  }
}

// "Next in: ", "Start Event", "Event" and "Now" are the event's own words, in every language.
TEST(Event, KeepsItsOwnWordsInEveryLanguageAndLocksItsTentWhileItsClaimsWaitInAGap) {
  Game game;
  WatchTheWindowOpen(game, Language::German, "Bald", "Jetzt offen!", "Los geht's!");

  Enter(game);
  game->MoveClock(At("2027-03-03 17:00:00") - game->Now());  // Between the two windows of the week.
  game->Wait(1);
  // The first line is the German word for claiming: the ended event comes before the countdown.
  // The tent stays locked with the plain plate, since no window is open to join.
  EXPECT_EQ(Lines()[0], "Abholen");
  EXPECT_EQ(Lines()[4], "kit/plate");
  EXPECT_TRUE(The<EventTimer>()->MapEventLock[EventTimer::gvNextEventNr - 1]->IsActive());
}

// Tries an end met in play and one met after a restart, each just below and exactly at the first
// milestone of 250 tickets.
TEST(Event, TheClaimSignIsNewsOfAnEndThatCameWhileTheGameWasClosed) {
  for (const bool isClosed : {false, true}) {
    for (const int tickets : {249, 250}) {
      SCOPED_TRACE(testing::Message() << (isClosed ? "closed, " : "played, ") << tickets);
      Game game;
      game.Start(Veteran());
      Enter(game);
      // Adds only the difference, so the total is exactly 249 or 250 whatever the event began
      // with.
      The<PlayerStats>()->AddEventpoints(tickets - State::gvEventPoints);
      isClosed ? game.Restart(2 * kDay) : game->MoveClock(2 * kDay);
      game->Wait(1);
      CollectOfflineGold(game);
      const Node& sign = *The<EventTimer>()->eventRewardsClaimSign;
      // After a restart the sign lights even with 249 tickets, when there is nothing to collect
      // but the end is still news.
      EXPECT_EQ(sign.IsActive(), isClosed);
      if (isClosed) game->Tap("OpenEvent");
      // Opening the event puts the sign out if nothing is due. With 250 tickets it stays lit until
      // the reward is taken.
      EXPECT_EQ(sign.IsActive(), isClosed && tickets == 250);
      if (tickets == 250) game->Tap("GetEventReward");
      EXPECT_FALSE(sign.IsActive());
    }
  }
}

// Follows one event from joining to the start of the next, with the restart placed in the middle
// of the payout, so that the number of rewards already paid has to survive it.
TEST(Event, IsJoinedPlayedLeftEndedAndClaimedAcrossARestart) {
  Game game;
  game.Start(Veteran());
  Enter(game);
  ASSERT_EQ(State::gvAreaNumber, 8);
  game.Tap({"NewFarmWithCash", "OpenExitEvent", "ExitEvent"});
  EXPECT_EQ(State::gvAreaNumber, 1);
  CollectOfflineGold(game);
  game.Tap({"OpenMap", "OpenEvent#3", "StartDungeonEvent"});
  CollectOfflineGold(game);
  EXPECT_EQ(game.TopScreen(), "Main");
  // Coming back leads to the same area, with the cave bought there and its 30 tickets intact.
  EXPECT_EQ(std::tuple(State::gvAreaNumber, State::CavesBought(), State::gvEventPoints), std::tuple(8, 1, 30));

  // Together with the 30 tickets from the cave this makes 7500, the last of the twenty milestones.
  // Even so, nothing can be claimed while the event runs.
  The<PlayerStats>()->AddEventpoints(7470);
  game->Tap("OpenEventRewards");
  EXPECT_FALSE(game->CanTap("GetEventReward"));
  game.Tap({"Close", "OpenShop"});
  game->MoveClock(2 * kDay);
  game->Wait(1);
  CollectOfflineGold(game);
  // The end closes the shop, opens the list of rewards by itself and takes the player out of the
  // event area.
  EXPECT_THAT(game->Screens(), ElementsAre("Main", "EventRewards"));
  EXPECT_EQ(State::gvAreaNumber, 1);

  State::gvChestArray = {};  // The free chest has come due meanwhile.
  // The first button pays reward 1 and the loop rewards 2 to 9. After the restart the first button
  // pays reward 10 and the second loop 11 to 20.
  game->Tap("GetEventReward");
  for (int paid = 1; paid < 9; ++paid) game->Tap("GetNextEventReward");
  game.Restart();
  CollectOfflineGold(game);
  game.Tap({"OpenEvent", "GetEventReward"});
  for (int paid = 10; paid < 20; ++paid) game->Tap("GetNextEventReward");
  EXPECT_EQ(game.Text("EventRewardsClaimTxt"), "Reward 20 of 20");
  EXPECT_EQ(State::gvSuperCash, 1725);
  EXPECT_EQ(State::gvCastleKeys, 375);
  EXPECT_THAT(State::gvChestArray, ElementsAre(2, 1, 1, 1));
  EXPECT_THAT((std::array{Owned(19), Owned(36), Owned(4)}), ElementsAre(1, 1, 1));
  // A multiset sorts the stars, so the check does not depend on the order in which the heroes
  // joined.
  std::multiset<int> stars;
  for (const HeroRow& hero : State::gvHeroArray) stars.insert(hero[HeroColumn::Stars]);
  EXPECT_THAT(stars, ElementsAre(0, 4, 5, 6));

  // After the twentieth reward the same button ends the event, and that is what gets reported,
  // once.
  game->Tap("GetNextEventReward");
  const auto sent = game->TakeJournal().events;
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].name + " " + sent[0].values.at("lte_name"), "finished_lte Swamp Event_short");
  Enter(game);
  // The next event has its own area and starts with no caves and no tickets.
  EXPECT_EQ(std::tuple(State::gvAreaNumber, State::CavesBought(), State::gvEventPoints), std::tuple(9, 0, 0));
}

// An end seen in a main area changes only the words: the overview or the list that the player has open stays.
TEST(Event, AnEndSeenInAMainAreaLeavesOpenWhatIsOpen) {
  for (const auto& opened : {std::vector<std::string>{"OpenEvent"}, {"OpenEvent", "OpenEventRewards"}}) {
    SCOPED_TRACE(opened.back());
    Game game;
    game.Start(Veteran());
    Enter(game);
    The<PlayerStats>()->AddEventpoints(500);
    // Leaves the event area first. An end met inside it would replace the open screens with the
    // rewards.
    game.Tap({"OpenExitEvent", "ExitEvent"});
    CollectOfflineGold(game);
    for (const std::string& button : opened) game->Tap(button);
    const std::vector<std::string> screens = game->Screens();
    game->MoveClock(2 * kDay);
    game->Wait(1);
    EXPECT_TRUE(EventTimer::IsOver());
    EXPECT_EQ(game->Screens(), screens);
    EXPECT_EQ(game.Text("TimerStartEvent"), "Claim");
    // Holds in both rounds: neither the overview nor the list left open turns into a payout under
    // the player's hands.
    EXPECT_FALSE(game->CanTap("GetEventReward"));
  }
}

TEST(Event, TheListTintsTheMilestonesThatTheTicketsReachGreen) {
  Game game;
  game.Start(Veteran());
  Enter(game);
  // The pairs give the tickets and the number of milestones they reach: 249 falls one short of the
  // first, and 7500 reaches all twenty.
  for (const auto& [tickets, reached] : {std::pair{249, 0}, {250, 1}, {4400, 13}, {7500, 20}}) {
    State::gvEventPoints = tickets;
    // The list is opened again for each count, because the tickets were written straight into the
    // state with the list closed.
    game->Tap("OpenEventRewards");
    for (int milestone = 0; milestone < EventRewards::kMilestones; ++milestone) {
      constexpr Color kReached{0, 255, 0, 255}, kOpen{};
      const Color tint = The<EventTimer>()->eventRewards->RewardList[milestone].node.Get<Image>().tint;
      EXPECT_EQ(tint, milestone < reached ? kReached : kOpen) << tickets << " tickets, " << milestone;
    }
    game->Tap("Close");
  }
}

TEST(Event, EndsWhileTheGameIsClosedAndPaysWhatWasReached) {
  for (const auto& [tickets, gems] : {std::pair{249, 0}, {250, 50}}) {
    Game game;
    game.Start(Veteran().Set("NextEventNr", 5));
    Enter(game);
    The<PlayerStats>()->AddEventpoints(tickets);
    // Nine days are longer than a week with its two windows, yet the one event that was joined is
    // still waiting to be claimed.
    game.Restart(9 * kDay);
    CollectOfflineGold(game);
    EXPECT_EQ(game.Text("TimerStartEvent"), "Claim");
    game->Tap("OpenEvent");
    // The first milestone pays 50 gems. With 249 tickets there is no reward to take, and the next
    // tap ends the event directly.
    if (gems > 0) game->Tap("GetEventReward");
    game.Tap({"GetNextEventReward", "OpenEvent"});
    EXPECT_EQ(State::gvSuperCash, gems);
    EXPECT_EQ(game.Text("actualEventNameTxt"), "Forest Event");
  }
}

TEST(Event, AGatePaysItsRewardsAndTheFifthCaveAsksForARatingOnce) {
  Game game;
  game.Start(Veteran().Set("GameRated", 1).Set("isNoAdsActive", true));
  Enter(game);
  The<PlayerStats>()->AddCash(1e30);
  for (int cave = 1; cave <= 4; ++cave) game->Tap("NewFarmWithCash");
  game.Tap({"DemolishFarmLock", "WatchAd:4", "UnlockFarmLock"});
  // Each of the four caves gives 30 tickets and the gate gives 200, so 320 in all.
  EXPECT_EQ(State::gvEventPoints, 4 * 30 + 200);
  EXPECT_THAT((std::array{Owned(10), Owned(26), Owned(0)}), ElementsAre(1, 1, 1));
  EXPECT_FALSE(game.Shows("+200"));
  EXPECT_TRUE(game.Shows("x10 1h"));

  game->Tap("NewFarmWithCash");
  // The value moves to 2 as the fifth cave opens, before the player has answered anything.
  EXPECT_EQ(State::gvGameRated, 2);
  for (const bool isAvailable : {false, true}) {
    // The unavailable case comes first: it leaves the rating popup on top, so its button can be
    // tapped again. After the available case the card lies over it.
    The<EventTimer>()->iARManager->reviewManager.isAvailable = isAvailable;
    game->Tap("RateGame");
    game->Wait(0.1);
    EXPECT_EQ(game.TopScreen(), isAvailable ? "ReviewCard" : "Rating");
  }

  // The card lies over the whole popup: one frame, one title banner.
  game->Wait(1);
  std::vector<Rect> card;
  // Finds the card by its title text and keeps the boxes of the two nodes around it, first the
  // banner and then the frame.
  ScreenNamed("ReviewCard").Visit([&](Node& node) {
    const Text* text = node.Find<Text>();
    if (text && text->text() == "Underhoard") card = {node.Parent().CanvasBox(), node.Parent().Parent().CanvasBox()};
  });
  ASSERT_EQ(card.size(), 2);
  int covered = 0;
  ScreenNamed("Rating").Visit([&](Node& node) {
    const Text* text = node.Find<Text>();
    if (!text || !text->IsLive()) return;
    const Rect ink = text->InkBox();
    // A text passes if clipping it to the banner or to the frame leaves its box unchanged. Lying
    // partly in each is not enough.
    EXPECT_TRUE(ink.Within(card[0]) == ink || ink.Within(card[1]) == ink) << text->text();
    ++covered;
  });
  EXPECT_EQ(covered, 3);  // The title, the words and the button.
}

TEST(Wheel, PaysTheSectorUnderThePointer) {
  Game game;
  game.Start(Veteran().Set("isNoAdsActive", true));
  Enter(game);
  game->Tap("OpenWheel");
  // Six holdings in a fixed order, which kGains refers to by index. Multiplying by 1. makes
  // doubles of integers, since a braced list refuses to narrow them.
  const auto holdings = [] {
    return std::array<double, 6>{1. * State::gvEventHeroArray.size(),
                                 State::gvEventGems,
                                 1. * State::gvEventPoints,
                                 1. * Owned(1),
                                 1. * Owned(2),
                                 1. * Owned(3)};
  };
  // One pair for each sector: the index in holdings and the amount won. Sector 3, for example, is
  // {2, 100}, which is 100 tickets.
  constexpr std::pair<int, int> kGains[] = {{0, 1}, {1, 75}, {4, 1}, {2, 100}, {3, 1}, {1, 150}, {5, 1}, {2, 50}};
  std::set<int> seen;
  for (int spin = 0; spin < 80 && seen.size() < 8; ++spin) {
    // Refills the stock, so that the search for all eight sectors cannot run out of spins.
    WheelOfFortune::gvSpinsCount = 5;
    auto expected = holdings();
    Spin(game);
    // The wheel rests short of the middle of the sector that it was heading for, by less than its last step.
    const float angle = The<WheelOfFortune>()->wheelSpinRotation->node().rotation, lastStep = 5 * 13 * kDeltaTime;
    // Rounds the resting angle up to the sector it was heading for: 89.5 gives 90 and sector 2,
    // while 359.5 gives 360, which wraps around to sector 0.
    const int target = static_cast<int>(std::ceil(angle / 45)) * 45, sector = target / 45 % 8;
    ASSERT_LT(angle, target);
    ASSERT_GE(angle, target - lastStep);
    // Alternates the two ways out of the popup, because closing it has to pay the prize as well.
    game->Tap(spin % 2 ? "GetRouletteReward" : "Close");
    expected[kGains[sector].first] += kGains[sector].second;
    EXPECT_EQ(holdings(), expected) << sector;
    seen.insert(sector);
  }
  EXPECT_EQ(seen.size(), 8u);
}

TEST(Wheel, TheStockRunsOutAndRefills) {
  Game game;
  game.Start(Veteran());
  Enter(game);
  game->Tap("OpenWheel");
  for (int left = 5; left >= 0; --left) {  // The first spin is the free one.
    Spin(game);
    game->Tap("GetRouletteReward");
    EXPECT_EQ(WheelOfFortune::gvSpinsCount, left);
  }
  EXPECT_FALSE(game->CanTap("PressWheelSpin"));

  // Three hours past the due time bring two spins, and the next one is then due two hours from
  // now.
  game->MoveClock(SpinTimer::gvSpinTimer - game->Now() + 3 * kHour);
  game->Wait(1);
  EXPECT_EQ(game.Text("spinsCounterText"), "Spins 2 / 5");
  EXPECT_NEAR(SpinTimer::gvSpinTimer, game->Now() + 2 * kHour, 1);
  EXPECT_TRUE(game->CanTap("PressWheelSpin"));
  // Ten more hours fill the stock, which stops at five. A full stock has no countdown, only a
  // dash.
  game->MoveClock(10 * kHour);
  game->Wait(1);
  EXPECT_EQ(game.Text("spinsCounterText"), "Spins 5 / 5");
  EXPECT_EQ(game.Text("spinTimerText"), "Next in -");
}

TEST(Wheel, AVideoSpinIsReportedOnlyWhenItStarts) {
  const struct {
    const char* name;
    std::function<void(Game&)> before;
    bool starts;
  } cases[] = {{"on the wheel", [](Game&) {}, true},
               {"with the wheel closed", [](Game& game) { game->Tap("Close"); }, false},
               {"in mid-spin",
                [](Game& game) {
                  WheelOfFortune::gvIsDailySpin = false;
                  game->Tap("PressWheelSpin");
                },
                false},
               {"with no spin left", [](Game&) { WheelOfFortune::gvSpinsCount = 0; }, false}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    Game game;
    game.Start(Veteran().Set("isNoAdsActive", true));
    Enter(game);
    game->Tap("OpenWheel");
    // Set before the row's own preparation, which may change it. In the last row it stays set, and
    // an empty stock still keeps the video from starting a spin.
    WheelOfFortune::gvIsDailySpin = true;
    row.before(game);
    // Read after the preparation, because the row in mid-spin has already started a spin of its
    // own.
    const int spins = ProgressQuestManager::gvEventProgressQuests[EventQuestCounter::Spins];
    game->TakeJournal();
    // Calls the reward of the video directly, since in some rows the wheel offers no button for
    // it.
    The<PlayerStats>()->WatchAd(ad::kWheelSpin);
    std::vector<std::string> reported;
    for (auto& event : game->TakeJournal().events) reported.push_back(event.values["placement"]);
    EXPECT_EQ(reported, row.starts ? std::vector<std::string>{"roulette_Spin"} : std::vector<std::string>{});
    EXPECT_EQ(ProgressQuestManager::gvEventProgressQuests[EventQuestCounter::Spins], spins + row.starts);
  }
}

TEST(Wheel, CannotBeClosedInMidSpinAndOutlivesTheEventsEnd) {
  Game game;
  game.Start(Veteran());
  Enter(game);
  game.Tap({"OpenWheel", "PressWheelSpin"});
  EXPECT_FALSE(game->CanTap("Close"));
  game->MoveClock(2 * kDay);
  // Long enough for the spin to finish after the event has already ended underneath it.
  game->Wait(9);
  CollectOfflineGold(game);
  // The wheel's tickets, 50 or 100, stay below the first milestone of 250, so there is no reward
  // to take first. The spin in the next event then shows that the wheel was not left stuck.
  game->Tap("GetNextEventReward");
  Enter(game);
  game->Tap("OpenWheel");
  Spin(game);
  game.Tap({"GetRouletteReward", "Close"});
  EXPECT_EQ(game.TopScreen(), "Main");
}

}  // namespace
