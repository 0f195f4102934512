#pragma once

#include "platform/engine/Component.h"

// The achievements and the daily missions.
class AchievmentManager : public Component {
 public:
  static inline bool gvAreDailyQuestsCompleted = false;

  bool ProveAchievment(std::string_view achievment);
  bool ProveAchievmentDoubleValue(std::string_view achievment);
  void SetTabDailyMissionsSign(bool shown);
  void SetTabAchievmentsSign(bool shown);
  void SetAchievmentSign(bool shown);
};
