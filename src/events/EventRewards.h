#pragma once

#include "events/Reward.h"
#include "platform/engine/Component.h"

class Image;
class ScrollView;
class Slider;
class Text;

// The twenty milestones of an event: what they pay, and the list that shows how far the player's tickets reach.
class EventRewards : public Component {
 public:
  static constexpr int kMilestones = 20, kShortMilestones = 12;
  // A hero here stands for any hero with her stars.
  static constexpr std::array<Reward, kMilestones> kRewards{
      Reward::Gems(50),  Reward::Keys(25),  Reward::Chest(1, 2), Reward::Gems(75), Reward::Item(19),
      Reward::Keys(50),  Reward::Gems(150), Reward::Chest(2),    Reward::Hero(16), Reward::Keys(100),
      Reward::Hero(23),  Reward::Chest(3),  Reward::Gems(250),   Reward::Item(36), Reward::Gems(400),
      Reward::Keys(200), Reward::Item(4),   Reward::Gems(800),   Reward::Hero(30), Reward::Chest(4)};

  static int Reached();
  static Reward Draw(int milestone);  // Counted from 0; picks the hero, if it pays one.

  struct Row {
    Node& node;
    Text& name;
    Slider& progress;
    Node& lock;
    Node& tick;
  };
  std::vector<Row> RewardList;
  REF(Node, claimRewardsBtn);
  REF(Node, eventRewardText2);
  REF(Text, eventTicketsInfoTxt);
  REF(Text, eventTicketsAmount);
  REF(ScrollView, scrollRect);

 private:
  void OnEnable() override;
};
