/*
 * Tracks the daily missions and the achievement series on counters and milestones kept in
 * GameState, and pays their rewards. ProgressOf compares a counter with the milestone next in
 * line, RewardOf tells what it pays, and OpenQuestCongratulationMask uses both before Collect
 * grants the reward and moves the milestone on. ProgressOf is no pure query: it gives series
 * counters and milestones that still stand at zero their first value, and Collect builds on those.
 * RewardOf reads item indices that Collect advances, so a reward has to be read before it is
 * collected.
 */
#include "events/AchievmentManager.h"

#include <cfloat>
#include <span>

#include "platform/Platform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ItemBonus.h"
#include "progression/ItemLook.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"

namespace {

using State = GameState;
using Progress = AchievmentManager::Progress;
using enum AchievmentManager::Achievment;

// Indexed by the enum's value, so the order has to follow Achievment entry for entry.
constexpr std::array<std::string_view, 18> kNames{
    "DailyElevatorUpgrade",    "DailyBankUpgrade",    "DailyHeroUpgrade",  "DailyOfflineUpgrade",
    "DailyUsedItem",           "FarmArea1Upgrade",    "FarmArea2Upgrade",  "FarmArea3Upgrade",
    "FarmArea4Upgrade",        "FarmArea5Upgrade",    "LoginMultipleDays", "HeroLevelAchievment",
    "ElevatorLevelAchievment", "BankLevelAchievment", "GoldAchievment",    "CollectHeroesAchievment",
    "AreaAchievment",          "DailyQuestCompletion"};

struct Mission {
  const int* count;
  int target;
  bool* isCollected;
};
// The rows stand in the order of the first five Achievment entries, as MissionOf indexes them by
// enum value.
constexpr Mission kMissions[] = {{&State::gvDailyUpgradedElevatorLvl, 5, &State::gvDailyElevatorUpgrade},
                                 {&State::gvDailyUpgradedBankLvl, 5, &State::gvDailyBankUpgrade},
                                 {&State::gvDailyUpgradedHeroLvl, 5, &State::gvDailyHeroUpgrade},
                                 {&State::gvDailyNumberOfflineCash, 3, &State::gvDailyOfflineUpgrade},
                                 {&State::gvDailyUsedItems, 1, &State::gvIsDailyItemUsed}};

// Rows of the item table, one for each milestone and rising in worth. The hero levels' start over at their end.
constexpr int kCaveItems[kMainAreas][6] = {{7, 8, 13, 14, 18, 28},
                                           {9, 14, 25, 27, 29, 33},
                                           {23, 25, 27, 29, 19, 34},
                                           {10, 26, 28, 33, 34, 35},
                                           {26, 29, 19, 34, 35, 36}};
constexpr int kHeroLevelItems[] = {8, 22, 14, 25, 27, 29, 19, 34};
constexpr int kHeroKindItems[] = {9, 14, 26, 28, 29, 19, 35, 36};

// Level milestones run 50, 100, 200, 300 and so on: PassLevel takes the short step once and the
// long one from then on.
constexpr int kFirstLevel = 50, kLevelStep = 100;

// Null for whatever is no daily mission, which is how callers tell the two kinds apart. The
// comparison relies on the missions coming first in the enum.
const Mission* MissionOf(Achievment achievment) {
  return achievment <= DailyUsedItem ? &kMissions[static_cast<int>(achievment)] : nullptr;
}

// Of a cave series, from 0.
int AreaOf(Achievment caves) { return static_cast<int>(caves) - static_cast<int>(FarmArea1Upgrade); }

Reward ItemAt(std::span<const int> items, size_t index) {
  return Reward::Item(items[std::min(index, items.size() - 1)]);
}

// The target is the first milestone above the value, so whatever milestone lies below it is passed and not yet paid.
Progress Towards(double value, double milestone, double target, bool isAchieved = false) {
  // With 12 heroes, a milestone of 5 and a target of 15, 5 < 15 makes it due. Collecting leads to
  // 10, still due, and then to 15, which 12 falls short of, so several passed milestones are paid
  // one at a time. The second test serves a target that does not lie above the value, as when gold
  // is capped at DBL_MAX.
  return {value, std::min(milestone, target), isAchieved, !isAchieved && (milestone < target || value >= target)};
}

template <class T>
T Begun(T& count, T first) {
  // Zero stands for not begun; the first value is written into the state itself.
  if (count == 0) count = first;
  return count;
}

Progress LevelProgress(int& level, int& milestone) {
  Begun(level, 1);
  return Towards(level, Begun(milestone, kFirstLevel),
                 Formulas::GetLevelCountTargetValue(kFirstLevel, kLevelStep, level));
}

// A cave series has no milestone until the player has seen its row.
Progress CaveProgress(int area) {
  const int caves = State::gvFarmNumberArray[area], milestone = State::gvFarmAreaRewardCount[area];
  const int target = Formulas::GetFarmAreaQuestTargetValue(caves);
  // An unseen series takes the target as its milestone, so the test for a passed milestone fails
  // until AchievmentQuestOverview raises the 0 to 1. Milestones then run 1, 5, 10, 15, 20, 25, one
  // for each item of a row; paying 25 moves on to 30, which ends the series.
  return Towards(caves, milestone == 0 ? target : milestone, target,
                 milestone > 25 || State::gvFarmAreaQuestState[area]);
}

void PassLevel(int& milestone) { milestone += milestone < kLevelStep ? kFirstLevel : kLevelStep; }

// Stays on the last item once it gets there: of 8 items, index 6 leads to 7, and 7 stays 7.
void Advance(int& index, int items) { index = std::min(index, items - 2) + 1; }

bool IsAnyDue(Achievment first, Achievment last) {
  for (int each = static_cast<int>(first); each <= static_cast<int>(last); ++each) {
    if (AchievmentManager::ProgressOf(static_cast<Achievment>(each)).isDue) return true;
  }
  return false;
}

// Whatever is not gems is looked up in the item table, which holds as long as RewardOf gives out
// nothing but gems and items.
std::string Describe(const Reward& reward) {
  if (reward.kind == Reward::kGems) return Tr("recievedGems");
  const int factor = ItemBonus::kItems[reward.which][ItemColumn::Kind];
  return Tr("achievementPotion", {std::to_string(factor), ItemDuration(reward.which)});
}

}  // namespace

std::string_view AchievmentManager::NameOf(Achievment achievment) { return kNames[static_cast<int>(achievment)]; }

Progress AchievmentManager::ProgressOf(Achievment achievment) {
  if (const Mission* mission = MissionOf(achievment)) {
    return {static_cast<double>(*mission->count), static_cast<double>(mission->target), *mission->isCollected};
  }
  switch (achievment) {
    case DailyQuestCompletion: {
      // Counts the missions collected, not those merely reached, so the bonus comes due only after
      // all five have been paid.
      const auto collected =
          std::ranges::count_if(kMissions, [](const Mission& mission) { return *mission.isCollected; });
      return {static_cast<double>(collected), std::size(kMissions), gvAreDailyQuestsCompleted};
    }
    case LoginMultipleDays:
      return Towards(State::gvLoginMultipleDaysCount, Begun(State::gvLoginMultipleDaysRewardCount, 2),
                     Formulas::GetLoginMultipleDaysTargetValue(State::gvLoginMultipleDaysCount));
    case HeroLevelAchievment: return LevelProgress(State::gvHeroLevelCount, State::gvHeroLevelRewardCount);
    case ElevatorLevelAchievment: return LevelProgress(State::gvElevatorLevelCount, State::gvElevatorLevelRewardCount);
    case BankLevelAchievment: return LevelProgress(State::gvBankLevelCount, State::gvBankLevelRewardCount);
    case GoldAchievment:
      // Collect multiplies this milestone by 1000 until the product exceeds what a double can
      // hold, then leaves it at DBL_MAX, which marks the end of the series. The target is capped
      // at the same value.
      return Towards(State::gvGoldCount, Begun(State::gvGoldRewardCount, 1000.0),
                     std::min(Formulas::GetGoldCountTargetValue(State::gvGoldCount), DBL_MAX),
                     State::gvGoldRewardCount == DBL_MAX);
    case CollectHeroesAchievment:
      // Integer division drops the remainder: 7 heroes aim for 10, and exactly 10 aim for 15.
      return Towards(State::gvDifferentHeroes, Begun(State::gvDifferentHeroesRewardCount, 5),
                     State::gvDifferentHeroes / 5 * 5 + 5);
    case AreaAchievment: {
      const int areas = Begun(State::gvUnlockedAreas, 1);
      if (areas >= kMainAreas) return {kMainAreas, kMainAreas, true};
      // The first milestone is one more than the areas open when the series is first looked at, so
      // with 2 open it is 3.
      return Towards(areas, Begun(State::gvAreaRewardCount, areas + 1), areas + 1);
    }
    default: return CaveProgress(AreaOf(achievment));
  }
}

Reward AchievmentManager::RewardOf(Achievment achievment) {
  if (MissionOf(achievment)) return Reward::Gems(20);
  switch (achievment) {
    case DailyQuestCompletion: return Reward::Gems(50);
    case LoginMultipleDays: return Reward::Gems(20);
    case HeroLevelAchievment: return ItemAt(kHeroLevelItems, State::gvAchievmentImagesIndexHeroLevel);
    case ElevatorLevelAchievment: return Reward::Gems(50);
    case BankLevelAchievment: return Reward::Gems(100);
    case GoldAchievment: return Reward::Gems(40);
    case CollectHeroesAchievment: return ItemAt(kHeroKindItems, State::gvAchievmentImagesIndexDifferentHeroes);
    case AreaAchievment: return Reward::Gems(200);
    default: return ItemAt(kCaveItems[AreaOf(achievment)], State::gvAchievmentImagesIndexFarmsArea[AreaOf(achievment)]);
  }
}

// Does not ask whether anything is due: the caller has to check ProgressOf first, which also
// begins the milestones that are added to below.
void AchievmentManager::Collect(Achievment achievment) {
  RewardOf(achievment).Grant();
  if (const Mission* mission = MissionOf(achievment)) {
    *mission->isCollected = true;
    return;
  }
  switch (achievment) {
    case DailyQuestCompletion: gvAreDailyQuestsCompleted = true; break;
    case LoginMultipleDays:
      // Runs 2, 5, 10, 15 and on in fives.
      State::gvLoginMultipleDaysRewardCount += State::gvLoginMultipleDaysRewardCount == 2 ? 3 : 5;
      break;
    case HeroLevelAchievment:
      PassLevel(State::gvHeroLevelRewardCount);
      // Unlike Advance, this wraps: after the eighth item comes the first again.
      ++State::gvAchievmentImagesIndexHeroLevel %= std::ssize(kHeroLevelItems);
      break;
    case ElevatorLevelAchievment: PassLevel(State::gvElevatorLevelRewardCount); break;
    case BankLevelAchievment: PassLevel(State::gvBankLevelRewardCount); break;
    case GoldAchievment: State::gvGoldRewardCount = std::min(State::gvGoldRewardCount * 1000, DBL_MAX); break;
    case CollectHeroesAchievment:
      State::gvDifferentHeroesRewardCount += 5;
      Advance(State::gvAchievmentImagesIndexDifferentHeroes, std::size(kHeroKindItems));
      break;
    case AreaAchievment: ++State::gvAreaRewardCount; break;
    default: {
      const int area = AreaOf(achievment);
      int& milestone = State::gvFarmAreaRewardCount[area];
      milestone += milestone == 1 ? 4 : 5;
      Advance(State::gvAchievmentImagesIndexFarmsArea[area], std::size(kCaveItems[area]));
    }
  }
}

void AchievmentManager::OpenQuestCongratulationMask(Achievment achievment) {
  // A repeated call finds the milestone moved on or the flag set, so it pays again only if a
  // further milestone has been passed.
  if (!ProgressOf(achievment).isDue) return;
  const Reward reward = RewardOf(achievment);
  AchievedGems->SetActive(reward.kind == Reward::kGems);
  rewardImage->node().SetActive(reward.kind != Reward::kGems);
  rewardImage->SetPicture(reward.Picture());
  AmountGems->Set("x" + std::to_string(reward.amount));
  rewardDescription->Set(Describe(reward));
  congratulationMask->Show();
  Collect(achievment);
  The<PlayerStats>()->CheckDate();
}

void AchievmentManager::ShowSigns() {
  // The bonus for all five is told on its tab alone: the main screen's sign tells of the missions and the series.
  const bool missionIsDue = IsAnyDue(DailyElevatorUpgrade, DailyUsedItem);
  // Spans the twelve series by their place in the enum; DailyQuestCompletion comes after them and
  // so stays out.
  const bool seriesIsDue = IsAnyDue(FarmArea1Upgrade, AreaAchievment);
  const bool tabIsDue = missionIsDue || ProgressOf(DailyQuestCompletion).isDue;
  for (const Ref<Node>& sign : TabDailyMissionsSign) sign->SetActive(tabIsDue);
  for (const Ref<Node>& sign : TabAchievmentsSign) sign->SetActive(seriesIsDue);
  AchievmentCollectableSign->SetActive(missionIsDue || seriesIsDue);
}
