/*
 * Takes an event from its open window through joining and playing to the claim of its rewards. The
 * state rests on gvLastEventDate, which is filled from joining until the claim is closed, and on
 * gvEventIsActive, which drops when the event ends; IsOver is the stretch between. FollowClock
 * advances this state on each step and at the start of CheckEventStatus and StartDungeonEvent,
 * then has ShowStatus rewrite the texts. Claiming runs from GetEventReward through repeated calls
 * of GetNextEventReward to CloseEvent, which turns to the next event.
 */
#include "events/EventTimer.h"

#include "events/EventRewards.h"
#include "events/EventSchedule.h"
#include "events/WheelOfFortune.h"
#include "heroes/HeroFunctions.h"
#include "platform/Platform.h"
#include "platform/engine/Restartable.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "shop/AudioManager.h"
#include "shop/IARManager.h"
#include "state/Countdown.h"
#include "state/PlayerStats.h"

namespace {

const Restartable unsaved{EventTimer::gvEventStarted};
// The event's own words on its buttons, the same in every language.
const std::string kNowAgain = "Now", kEventWord = "Event", kStartEvent = "Start Event", kNextIn = "Next in: ";

bool IsUnlocked() { return GameState::gvFarmNumberArray[0] >= EventTimer::kCavesToJoin; }

bool CanEnter() {
  // Once joined, an event can be entered until it ends, whatever the cave count says.
  return EventTimer::IsJoined() ? EventTimer::gvEventIsActive : EventTimer::gvEventStarted && IsUnlocked();
}

// A video pays into the area that asked for it, and a tutorial needs the screen it points at: the end waits for both.
bool MustStay() {
  return GameState::IsEventArea() && (ScreenNamed("Video").IsShown() || ScreenNamed("Tutorial").IsShown());
}

}  // namespace

// The reset precedes the clock check, so a window found open now keeps JustNow until the next
// step; the other way round it would be lost at once.
void EventTimer::OnStep() {
  if (opened == Opened::JustNow) opened = Opened::Before;  // A step has passed since.
  FollowClock();
}

void EventTimer::FollowClock() {
  const DateTime now = LocalNow();
  const EventWindow window = EventWindow::At(now);
  // Read before the flag below is overwritten, since the change from waiting to open is what sets
  // JustNow.
  const bool wasWaiting = !IsJoined() && !gvEventStarted;
  gvEventStarted = window.IsOpenAt(now);
  // Kept while joined, because at closing time the window already is that of the next event.
  if (!IsJoined()) gvBigEvent = window.isBig;
  // Comes before the sign is decided, so an event whose end passed while the game was closed
  // counts as over there.
  if (gvEventIsActive && now >= gvFinishEventDate && !MustStay()) EndEvent();
  // An event that ended while the game was closed is news once; one that ends as it is played sends the player to
  // its rewards instead.
  if (!std::exchange(eventTextActualized, true)) {
    eventRewardsClaimSign->SetActive(IsOver());
  } else if (wasWaiting && gvEventStarted) {
    opened = Opened::JustNow;
  }
  ShowStatus();
}

void EventTimer::ShowStatus() {
  const DateTime now = LocalNow();
  const bool isWaiting = !IsJoined() && !gvEventStarted;
  const DateTime deadline = gvEventIsActive ? gvFinishEventDate : EventWindow::At(now).opens;
  // Clamped at 0, as the deadline lies in the past while a window is open to join or while
  // MustStay holds back the end.
  const std::string left = countdown::Long(std::max<DateTime>(deadline - now, 0));
  const std::string timeLeft = gvEventIsActive ? Tr("timeLeft") + " " + left + ")" : "";
  const std::string nextIn = kNextIn + left;
  const bool isOnOffer = !IsJoined() && gvEventStarted;
  const bool isNew = isOnOffer && opened == Opened::JustNow, isAgain = isOnOffer && opened == Opened::AfterClaims;
  const std::string& word = IsOver()    ? Tr("claim")
                            : isWaiting ? Tr("soon")
                            : isNew     ? Tr("now")
                            : isAgain   ? kNowAgain
                                        : kEventWord;

  TimerStartEvent[kButtonWord]->Set(word);
  buttonCountdown->Set(left);
  buttonCountdown->node().SetActive(IsUnlocked() && (gvEventIsActive || isWaiting));
  actualEventTimeLeft->Set(timeLeft);
  SetMapEventButtonActive(gvEventIsActive ? left
                          : isWaiting     ? nextIn
                          : isNew         ? kStartEvent
                          : IsOver()      ? Tr("claim")
                                          : kEventWord);

  const std::string number = std::to_string(gvNextEventNr);
  actualEventNameTxt->Set(Tr("eventName" + number));
  EventSignImg->SetPicture("events/sign-" + number);
  EventOverviewBG->SetPicture("events/picture-" + number);
  BigEventOVRewards->SetActive(gvBigEvent);
  ShortEventOVRewards->SetActive(!gvBigEvent);
  TimerStartEvent[kOverviewCountdown]->Set(gvEventIsActive ? timeLeft
                                           : isWaiting     ? nextIn
                                           : IsOver()      ? Tr("claim")
                                           : isAgain       ? kNowAgain
                                                           : kStartEvent);
  rewardsEventTimeLeft->Set(gvEventIsActive ? timeLeft : isWaiting ? nextIn : IsOver() ? "" : Tr("now"));
  eventOverviewBtn->interactable = CanEnter();
  TimerStartEvent[kOverviewButton]->Set(!IsJoined() && !IsUnlocked() ? Tr("eventLocked", {std::to_string(kCavesToJoin)})
                                        : isWaiting                  ? nextIn
                                                                     : Tr("letsGo"));
}

void EventTimer::SetMapEventButtonActive(const std::string& label) {
  for (int site = 0; site < kMainAreas; ++site) {
    // Events count from 1 and sites from 0: event 3 is site 2, and its label goes to line
    // kFirstTent + 2.
    const bool isCurrent = site == gvNextEventNr - 1 && (IsUnlocked() || IsJoined());
    const bool isOpen = isCurrent && (gvEventIsActive || gvEventStarted);
    MapEventLock[site]->Parent().Get<Button>().interactable = isCurrent;
    MapEventLock[site]->SetActive(!isOpen);
    MapEventTitleImages[site]->SetPicture(MapEventTitleColors[isOpen]);
    MapEventTimeInfo[site]->SetActive(isCurrent);
    if (isCurrent) TimerStartEvent[kFirstTent + site]->Set(label);
  }
}

void EventTimer::CheckEventStatus() {
  FollowClock();
  if (!IsOver()) {
    EventOverviewObj->Show();
    return;
  }
  // With nothing reached the claim button stays hidden, so the sign is taken down here rather than
  // in GetEventReward.
  if (EventRewards::Reached() == 0) eventRewardsClaimSign->Hide();
  ShowOutcome();
}

void EventTimer::StartDungeonEvent() {
  // The window may have closed since the last step, so the clock is asked again before joining.
  FollowClock();
  if (!CanEnter()) return;
  PlayerStats& stats = *The<PlayerStats>();
  if (!IsJoined()) {
    stats.BeginFarmEvent();
    gvFinishEventDate = EventWindow::At(LocalNow()).closes;
    gvLastEventDate = ToDateText(gvFinishEventDate);
    gvEventIsActive = true;
    stats.StartedLteEvent(eventNameOverview[gvNextEventNr - 1]);
    The<AudioManager>()->PlaySound(Sound::Fanfare);
  }
  // Entering again from inside the event area keeps the main area noted before, so that ExitEvent
  // does not lead back into the event.
  if (!GameState::IsEventArea()) gvLastMainDungeon = GameState::gvAreaNumber;
  EventOverviewObj->Hide();
  MapObj->Hide();
  // Event areas are numbered after the main ones: with five of those, event 3 is area 8.
  The<HeroFunctions>()->ClearAreaFarms(gvNextEventNr + kMainAreas);
  ShowStatus();
}

void EventTimer::ExitEvent() {
  if (GameState::IsEventArea()) The<HeroFunctions>()->ClearAreaFarms(std::max(gvLastMainDungeon, 1));
}

void EventTimer::EndEvent() {
  // Has to come first, because the list that ShowOutcome opens offers the claim only if IsOver
  // holds.
  gvEventIsActive = false;
  if (GameState::IsEventArea()) {
    The<WheelOfFortune>()->Settle();
    // Whatever is open shows the area that is about to be left.
    for (const auto& [name, screen] : scene().screens) {
      if (name != "Main") screen->node().Hide();
    }
    ShowOutcome();
    ExitEvent();
  }
  // In a main area whatever is open stays as it is: the texts tell that the rewards wait.
}

void EventTimer::ShowOutcome() {
  EventOverviewObj->Hide();
  // Hiding first makes Show open the list afresh even if it was up already, so that OnEnable fills
  // it for the ended event.
  eventRewards->node().Hide().Show();
  if (EventRewards::Reached() == 0) ShowCollection(false);
}

void EventTimer::ShowCollection(bool hasRewards) {
  EventNoRewardsTxtObj->SetActive(!hasRewards);
  EventRewardsClaimObj->SetActive(hasRewards);
  CloseRewardsBtn->SetActive(hasRewards);
  EventRewardsCollection->Show();
}

void EventTimer::GetEventReward() {
  if (!IsOver()) return;
  eventRewardsClaimSign->Hide();
  ShowCollection(true);
  GetNextEventReward();
}

void EventTimer::GetNextEventReward() {
  if (!IsOver()) return;
  const int reached = EventRewards::Reached();
  // With 3 milestones reached, the calls at 0, 1 and 2 pay and the call at 3 closes the event;
  // with none reached, the first call closes it.
  if (gvNextEventReward >= reached) return CloseEvent();
  const int milestone = gvNextEventReward++;
  // Drawn once and used for both paying and showing, as a second draw could pick another hero.
  const Reward reward = EventRewards::Draw(milestone);
  reward.Grant();
  showCollected(milestone, reward);
  EventRewardsClaimTxt->Set(Tr("eventRewardOf", {std::to_string(gvNextEventReward), std::to_string(reached)}));
}

void EventTimer::CloseEvent() {
  // Reported before the number moves on, as the name is looked up by it.
  The<PlayerStats>()->FinishedLteEvent(eventNameOverview[gvNextEventNr - 1]);
  EventRewardsCollection->Hide();
  eventRewards->node().Hide();
  // With five events, 3 leads to 4, and 5 back to 1.
  gvNextEventNr = gvNextEventNr % kMainAreas + 1;
  gvLastEventDate.clear();
  GameState::gvEventPoints = GameState::gvEventMilestones = gvNextEventReward = 0;
  // If the window was open already, FollowClock leaves this standing and the texts offer the next
  // event with kNowAgain; if it finds the window newly open, JustNow replaces it.
  opened = Opened::AfterClaims;  // Which tells only inside a window.
  FollowClock();
}

void EventTimer::OpenGameRatingPopup() {
  GameRatingObj->Show();
  GameState::gvGameRated = 2;
}

void EventTimer::RateGame() { iARManager->Run(iARManager->RequestReviews()); }
