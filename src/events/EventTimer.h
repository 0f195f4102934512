#pragma once

#include "events/Reward.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "state/Tables.h"

class Button;
class EventRewards;
class IARManager;
class Image;
class Text;

// Leads the player through the weekly events: waiting, joining, the end, and the claim that makes way for the next.
class EventTimer : public Component {
 public:
  static constexpr std::array<const char*, kMainAreas> eventNameOverview{"Forest Event", "Ice Event", "Swamp Event",
                                                                         "Desert Event", "Fire Event"};
  static constexpr int kCavesToJoin = 9;  // In the first area.

  static inline int gvNextEventNr = 3, gvLastMainDungeon = 0;
  static inline int gvNextEventReward = 0;       // Milestones paid so far.
  static inline bool gvEventStarted = false;     // A window is open.
  static inline bool gvEventIsActive = false;    // Joined, and not yet over.
  static inline bool gvBigEvent = false;         // Of the joined event, or else of the one on offer.
  static inline std::string gvLastEventDate;     // The joined event's end; empty again once all is claimed.
  static inline DateTime gvFinishEventDate = 0;  // The same, read. Local time.

  static bool IsJoined() { return !gvLastEventDate.empty(); }
  static bool IsOver() { return IsJoined() && !gvEventIsActive; }

  void CheckEventStatus();  // Opens the overview, or the rewards of an event that is over.
  void StartDungeonEvent();
  void ExitEvent();
  void GetEventReward();
  void GetNextEventReward();
  void OpenGameRatingPopup();
  void RateGame();

  // The lines that tell how the event stands: on the main screen's button, under each tent of the map, in the overview.
  enum Line { kButtonWord, kFirstTent, kOverviewCountdown = kFirstTent + kMainAreas, kOverviewButton, kLines };
  REFS(Text, TimerStartEvent, kLines);

  // The main screen and the map.
  REF(Text, buttonCountdown);
  REF(Node, eventRewardsClaimSign);
  REF(Text, actualEventTimeLeft);
  REF(Node, MapObj);
  REFS(Node, MapEventTimeInfo, kMainAreas);
  REFS(Node, MapEventLock, kMainAreas);
  REFS(Image, MapEventTitleImages, kMainAreas);    // The plates of the tents' labels,
  std::array<std::string, 2> MapEventTitleColors;  // in these pictures: locked, open.

  // The overview.
  REF(Node, EventOverviewObj);
  REF(Text, actualEventNameTxt);
  REF(Image, EventSignImg);
  REF(Image, EventOverviewBG);
  REF(Node, BigEventOVRewards);
  REF(Node, ShortEventOVRewards);
  REF(Button, eventOverviewBtn);

  // The milestones and their collection.
  REF(EventRewards, eventRewards);
  REF(Text, rewardsEventTimeLeft);
  REF(Node, EventRewardsCollection);
  REF(Node, EventNoRewardsTxtObj);
  REF(Node, EventRewardsClaimObj);
  REF(Text, EventRewardsClaimTxt);
  REF(Node, CloseRewardsBtn);
  std::function<void(int milestone, const Reward&)> showCollected;  // Milestones count from 0.

  REF(Node, GameRatingObj);
  REF(IARManager, iARManager);

 private:
  void OnStart() override { FollowClock(); }
  void OnStep() override;
  void OnLanguageChanged() override { ShowStatus(); }

  void FollowClock();
  void ShowStatus();
  void SetMapEventButtonActive(const std::string& label);
  void EndEvent();
  void ShowOutcome();
  void ShowCollection(bool hasRewards);
  void CloseEvent();

  bool eventTextActualized = false;  // The first look at the clock in this scene has been taken.
  // How the window on offer came to be open, as long as nobody has joined it: its texts tell for a while.
  enum class Opened { Before, JustNow, AfterClaims } opened = Opened::Before;
};
