#pragma once

#include "events/Reward.h"
#include "platform/engine/Component.h"

class Button;
class Image;
class Text;

// The calendar of thirty daily rewards. It moves on with each reward that is collected, so no day can be missed.
class DailyReward : public Component {
 public:
  static constexpr int kDays = 30;

  static inline bool gvDailyClaimed = false;
  static inline int gvDailyRewards = 0;  // The day of the next reward, from 0.

  struct Tile {
    Ref<Image> frame, picture;
    Ref<Text> amount;
    Ref<Node> takenMark, todayMark;
  };
  std::array<Tile, kDays> dayObjects;
  REF(Button, dailyRewardClaimBtn);
  REF(Text, calendarHint);

  REF(Node, claimMask);
  REF(Image, RerwardSprite);
  REF(Text, rewardText);
  REF(Text, rewardAmountText);

  void OpenDailyRewardClaimMask();
  void CollectDailyReward();

 private:
  void OnEnable() override { ShowCalendar(); }

  void DailyRewardClaimed();
  void ShowCalendar();
};
