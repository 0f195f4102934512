#pragma once

#include <string>

#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "state/GameState.h"

class Button;
class Slider;
class Text;

enum class ItemColumn { Kind, Minutes, Owned, Count };
using ItemRow = TableRow<ItemColumn>;

inline constexpr int kInstantGold = 1;

// The boosts that multiply the income, and the items that start them. Boosts that run together add up: x2 and x5 are
// x7.
class ItemBonus : public Component {
 public:
  // Kind 1 is instant gold worth that many minutes; any other kind is a boost of that factor.
  static constexpr std::array<ItemRow, 37> kItems{
      {{1, 10},   {1, 15},   {1, 30}, {1, 60},  {1, 720}, {1, 1440}, {1, 4320}, {2, 1},   {2, 5},   {2, 10},
       {2, 60},   {2, 720},  {5, 1},  {5, 5},   {5, 10},  {5, 360},  {10, 1},   {10, 5},  {10, 10}, {10, 60},
       {10, 720}, {50, 720}, {2, 15}, {2, 30},  {5, 15},  {5, 20},   {5, 30},   {10, 15}, {10, 20}, {10, 30},
       {50, 1},   {50, 2},   {50, 5}, {50, 10}, {50, 15}, {50, 20},  {50, 30}}};
  static inline std::array<ItemRow, 37> gvItemArray = kItems;
  static inline int gvBoostMultiplier = 1, gvPremiumDoubleCash = 0;
  // Seconds left.
  static inline int gvBoostTimerX2 = 0, gvBoostTimerX5 = 0, gvBoostTimerX10 = 0, gvBoostTimerX50 = 0,
                    gvBoostTimerX100 = 0;
  static inline int gvX100ResetTimer = 0, gvAdBoostTimer = 0, gvEventAdBoostTimer = 0, gvAdRewardTimer = 0,
                    gvEventAdRewardTimer = 0;
  static inline double gvBonusBoostValue = 0;  // The gold that the running x100 boost has brought in.
  // The multiplier that each area's entry of gvIdleCashArray includes.
  static inline PerArea<int> gvIdleCashBoostArray = Filled<kAreas>(1);

  // The boosts that run in every area: those of the items, then the hundredfold one.
  struct Boost {
    int factor;
    int* timer;
  };
  static constexpr int kItemBoosts = 4;
  static constexpr std::array<Boost, kItemBoosts + 1> kBoosts{{{2, &gvBoostTimerX2},
                                                               {5, &gvBoostTimerX5},
                                                               {10, &gvBoostTimerX10},
                                                               {50, &gvBoostTimerX50},
                                                               {100, &gvBoostTimerX100}}};

  // progression/ItemBonus.cpp
  static int RunningMultiplier(bool withVideoBoost);
  void StartItemBoost(int factor, int seconds);
  void MultiplierChange();
  void OpenBoostOverview();
  void ResetActiveItems();

  // Something that is shown while a boost runs, with the time that is left.
  struct TimedView {
    REF(Node, node);
    Ref<Text> time;

    void Show(bool isRunning, std::string timeLeft) const;
  };
  REF(Text, idleCashBoostTxt);  // Each lies on a tag that is drawn only behind a text.
  REF(Text, cashBoostTxt);
  std::array<TimedView, kItemBoosts> icons;  // In the bar of the Items screen.
  REF(Node, NoItemsText);
  std::array<TimedView, kBoosts.size()> rows;  // Of the overview.
  TimedView x2AdBoostObj;
  REF(Node, x2PermIdleObj);
  REF(Node, idleOfferObj);
  REF(Node, NoActiveBoostsObj);

  // progression/VideoBoosts.cpp
  static constexpr int kVideoBoostSeconds = 2 * kHour, kFullVideoBoost = 12 * kHour;
  static constexpr int kVideosForReward = 3, kRewardItem = 3;

  static int& AdBoostTimer() { return GameState::BySide(gvAdBoostTimer, gvEventAdBoostTimer); }
  static int& AdRewardTimer() { return GameState::BySide(gvAdRewardTimer, gvEventAdRewardTimer); }
  static int& AdsWatched() { return GameState::BySide(GameState::gvX2AdsWatched, GameState::gvX2EventAdsWatched); }
  static bool HasRoomForVideo() { return AdBoostTimer() + kVideoBoostSeconds <= kFullVideoBoost; }
  static bool IsAdRewardDue() { return AdsWatched() >= kVideosForReward && AdRewardTimer() == 0; }

  void GetAdBoostX2();
  void GetX100Boost();
  void StartAdRewardTimer();
  void ShowVideoBoost();

  REF(Text, adBoostTimer);
  REF(Slider, adBoost_slider);
  REF(Button, adBoostWatch);
  REF(Text, adRewardTimer);
  REF(Node, x100Watch);
  TimedView x100Running, x100SideTimer;
  REF(Text, bonusBoostEarned);
  TimedView ResetX100BoostObj;

 private:
  void OnCreate() override;
  void OnStep() override;

  void ShowMultiplier(int shownTime);
  void StepX100Boost(bool isCounted);

  bool x100Multiplier = false;  // The hundredfold boost counted in the last step.
};
