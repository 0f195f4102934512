#pragma once

#include "events/AchievmentManager.h"

class Button;
class ScrollView;
class Slider;

// A panel whose rows each show a mission or an achievement series.
class AchievmentPanel : public Component {
 public:
  struct Row {
    Achievment achievment;
    const char* key;
    bool namesMilestone;  // After the description.
    Ref<Node> node;
    Ref<Text> description, txtStatus, rewardAmount;
    Ref<Slider> loadingBar;
    Ref<Image> rewardImage;
    Ref<Button> btnCollect;
    Ref<Node> dueMark;
    Ref<Node> imgAchieved;  // Without one, the row disappears once it is achieved.
  };
  std::vector<Row> rows;

  void ShowRows();

 private:
  void OnStep() override { ShowRows(); }
};

// Today's five missions and their bonus.
class DailyQuestsOverview : public AchievmentPanel {
  void OnEnable() override;
};

// The twelve achievement series.
class AchievmentQuestOverview : public AchievmentPanel {
 public:
  REF(ScrollView, achievmentScroll);

 private:
  void OnEnable() override;
};
