/*
 * Fills the rows of the two quest panels with the progress and rewards that AchievmentManager
 * reports. Opening a panel runs the checks of PlayerStats first, then ShowRows, which also redraws
 * on each step.
 */
#include "events/AchievmentPanels.h"

#include "platform/Platform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"

void AchievmentPanel::ShowRows() {
  for (const Row& row : rows) {
    const auto [value, milestone, isAchieved, isDue] = AchievmentManager::ProgressOf(row.achievment);
    if (row.imgAchieved) {
      row.imgAchieved->SetActive(isAchieved);
    } else {
      row.node->SetActive(!isAchieved);
    }
    row.btnCollect->node().SetActive(!isAchieved);
    row.btnCollect->interactable = isDue;
    row.dueMark->SetActive(isDue);

    // Gold can outgrow an int, for which the cast would be undefined, so it goes through
    // FormatNumbers.
    const auto format = [&](double number) {
      return row.achievment == Achievment::GoldAchievment ? Formulas::FormatNumbers(number)
                                                          : std::to_string(static_cast<int>(number));
    };
    // Keeps a passed milestone from showing as more than full: 7 of 5 becomes 5 / 5, with the bar
    // at 1.
    const double shown = std::min(value, milestone);
    row.description->Set(Tr(row.key) + (row.namesMilestone ? " " + format(milestone) : ""));
    row.loadingBar->SetValue(static_cast<float>(shown / milestone));
    row.txtStatus->Set(format(shown) + " / " + format(milestone));

    const Reward reward = AchievmentManager::RewardOf(row.achievment);
    row.rewardImage->SetPicture(reward.Picture());
    row.rewardAmount->Set(reward.Caption());
  }
}

void DailyQuestsOverview::OnEnable() {
  The<PlayerStats>()->CheckDate();
  ShowRows();
}

void AchievmentQuestOverview::OnEnable() {
  // Starts each unseen cave series at a milestone of 1, before ShowRows asks for its progress.
  for (int& milestone : GameState::gvFarmAreaRewardCount) milestone = std::max(milestone, 1);
  The<PlayerStats>()->CheckAchievmentStates();
  ShowRows();
  achievmentScroll->ScrollToTop();
}
