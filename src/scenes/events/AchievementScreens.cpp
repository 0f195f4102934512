/*
 * Builds the daily missions, the achievements and the popup that congratulates on a collected
 * prize. Tables of RowLook say what each row shows; AddRow turns an entry into widgets and stores
 * them in the panel's rows, where the panel component can fill them in. BuildAchievements has to
 * add the AchievmentManager before it builds the two tabs, because they put their badges into its
 * lists. The popup comes last, and the manager gets its parts only then, so the collect buttons
 * look the manager up when they are tapped.
 */
#include "events/AchievmentPanels.h"
#include "scenes/MainScreen.h"
#include "scenes/Screens.h"
#include "scenes/events/PrizePopup.h"
#include "scenes/kit/GameWidgets.h"
#include "shop/ItemSpawner.h"

namespace {

using namespace kit;
using enum AchievmentManager::Achievment;

// The fixed part of one row. The fields that end in Name go to NameAfter on the matching label,
// while key is stored in the row for its description. The last two stay null in rows that have no
// such label text.
struct RowLook {
  Achievment achievment;
  const char* icon;
  const char* key;
  const char* statusName;
  const char* milestoneName = nullptr;  // Of a description that ends in the milestone.
  const char* prizeName = nullptr;
};

// Rows are placed from top to bottom in this order.
constexpr RowLook kMissions[] = {{DailyElevatorUpgrade, "icons/elevator", "missionElevator", "txtStatusElevatorQuest"},
                                 {DailyBankUpgrade, "icons/bank", "missionBank", "txtStatusBankQuest"},
                                 {DailyHeroUpgrade, "icons/heroes", "missionHero", "txtStatusHeroQuest"},
                                 {DailyOfflineUpgrade, "icons/hourglass", "missionOffline", "txtStatusOfflineoQuest"},
                                 {DailyUsedItem, "icons/potion", "missionItem", "txtStatusUseItemQuest"}};
// Kept apart from kMissions because it gets a larger box and a gold tile below the others.
constexpr RowLook kBonus{DailyQuestCompletion, "icons/gift", "missionAll", "txtStatusCompletion"};

// Only the hero, elevator, bank and gold entries have a milestone name, so only they set
// namesMilestone.
constexpr RowLook kSeries[] = {{FarmArea1Upgrade, "icons/area-1", "achievementCaves1", "txtStatusFarmArea1Quest",
                                nullptr, "FarmQuestArea1BounusTxt"},
                               {FarmArea2Upgrade, "icons/area-2", "achievementCaves2", "txtStatusFarmArea2Quest",
                                nullptr, "FarmQuestArea2BounusTxt"},
                               {FarmArea3Upgrade, "icons/area-3", "achievementCaves3", "txtStatusFarmArea3Quest",
                                nullptr, "FarmQuestArea3BounusTxt"},
                               {FarmArea4Upgrade, "icons/area-4", "achievementCaves4", "txtStatusFarmArea4Quest",
                                nullptr, "FarmQuestArea4BounusTxt"},
                               {FarmArea5Upgrade, "icons/area-5", "achievementCaves5", "txtStatusFarmArea5Quest",
                                nullptr, "FarmQuestArea5BounusTxt"},
                               {LoginMultipleDays, "icons/calendar", "achievementDays", "txtStatusLoginMultipleDays"},
                               {HeroLevelAchievment, "icons/sword", "heroLevelQuestDescription",
                                "txtStatusAchievedHeroLevel", "txtHeroRewardLevel", "HeroQuestBounusTxt"},
                               {ElevatorLevelAchievment, "icons/elevator", "elevatorLevelQuestDescription",
                                "txtStatusAchievedElevatorLevel", "txtElevatorRewardLevel"},
                               {BankLevelAchievment, "icons/bank", "bankLevelQuestDescription",
                                "txtStatusAchievedBankLevel", "txtBankRewardLevel"},
                               {GoldAchievment, "icons/gold-pile", "goldQuestDescription",
                                "txtStatusAchievedGoldAmount", "txtGoldAmountRewardLevel"},
                               {CollectHeroesAchievment, "icons/heroes", "achievementHeroes",
                                "txtStatusAchievedCollectHeroes", nullptr, "CollectHeroesQuestBounusTxt"},
                               {AreaAchievment, "icons/map", "achievementAreas", "txtStatusAreaAchievment"}};

constexpr Vec2 kRowSize{kInnerWidth, 132};

// Appends a row to the panel and fills it with widgets placed inside box. The reference it returns
// points into panel.rows; AddMission uses it at once, before another row is appended.
AchievmentPanel::Row& AddRow(AchievmentPanel& panel, Node& box, const RowLook& look, const char* tile,
                             TextStyle style) {
  AchievmentPanel::Row& row = panel.rows.emplace_back();
  row.achievment = look.achievment;
  row.key = look.key;
  row.namesMilestone = look.milestoneName != nullptr;
  row.node = box;
  // The mark is larger than the box, so it sticks out by 10 at each side and by 8 above and below,
  // apart from its shift of 2 upwards.
  row.dueMark = Box(box, "kit/highlight", {0, 2}, box.size + Vec2{20, 16});

  Icon(Box(box, tile, {-256, 2}, {96, 96}), look.icon, {0, 1}, 72);
  row.description = Label(box, "", {-54, 25}, {284, 62}, style.Left());
  // The name is null for the rows without a milestone, so NameAfter has to accept null. The same
  // holds for prizeName below.
  row.description->NameAfter(look.milestoneName);
  row.loadingBar = Bar(box, {-54, -27}, {284, 36});
  row.txtStatus = Label(row.loadingBar->node(), "", {0, 1}, {264, 32}, Bold(23));
  row.txtStatus->NameAfter(look.statusName);

  // The prize stands on the button that collects it.
  const std::string name = "OpenQuestCongratulationMask:" + std::string(AchievmentManager::NameOf(look.achievment));
  // The achievement is copied into the action, so the action does not depend on look. The panel is
  // held by reference and has to live as long as the button. ShowRows comes last, so that the rows
  // are shown anew after the prize popup has been opened.
  row.btnCollect = Touchable(box, name, {202, 2}, {204, 120}, [&panel, achievment = look.achievment] {
    The<AchievmentManager>()->OpenQuestCongratulationMask(achievment);
    The<AchievmentManager>()->diamondsAnim->StartDiamondAnimation();
    panel.ShowRows();
  });
  Node& button = row.btnCollect->node();
  Label(Box(button, ButtonFace(Green), {0, -27}, {196, 62}), Key("collect"), {0, 5}, {170, 36}, Bold(25));
  // Picture and amount are children of the box, not of the button, so their positions count from
  // the middle of the box. The button spans 100 to 304 there, and 142 and 234 both fall within it.
  row.rewardImage = Icon(box, "", {142, 34}, 52);
  row.rewardAmount = Label(box, "", {234, 33}, {122, 38}, Gold(28));
  row.rewardAmount->NameAfter(look.prizeName);
  return row;
}

// A mission row also gets a check mark, set on the lower half of the collect button. The rows of
// the achievements are made by AddRow alone and leave imgAchieved unset.
void AddMission(AchievmentPanel& panel, Node& box, const RowLook& look, const char* tile, TextStyle style) {
  AddRow(panel, box, look, tile, style).imgAchieved = Icon(box, "icons/check", {202, -22}, 60).node();
}

// One of the two screens, which look like the tabs of a single one.
Node& BuildTab(Scene& scene, const char* name, const char* titleKey, int ownTab) {
  const Window window = Popup(scene, name, Key(titleKey), 1180);
  // The action holds the screen itself, since window is gone once BuildTab returns. The other
  // screen is looked up by name at the tap, because the missions are built before the achievements
  // exist.
  const auto turnTo = [&screen = window.screen](const char* other) {
    return [&screen, other] {
      screen.Hide();
      ScreenNamed(other).Show();
    };
  };
  Tabs& tabs = TabRow(window.panel, {0, 466}, {kInnerWidth, 88},
                      {{"OpenMissions", Key("missionsTab"), turnTo("Missions")},
                       {"OpenAchievements", Key("achievementsTitle"), turnTo("Achievements")}});
  tabs.Light(ownTab);
  // A tap on the other tab leaves this screen, so its own tab is lit again for the next time it is
  // shown. With ownTab 0 the other tab is 1 - 0 = 1.
  tabs[1 - ownTab].Then([&tabs, ownTab] { tabs.Light(ownTab); });
  // Each screen has its own pair of tabs, so each call adds one badge to both lists, and the
  // manager has to update every badge in a list, not just the first.
  The<AchievmentManager>()->TabDailyMissionsSign.emplace_back(Badge(tabs[0].node(), {138, 34}));
  The<AchievmentManager>()->TabAchievmentsSign.emplace_back(Badge(tabs[1].node(), {138, 34}));
  return window.panel;
}

void BuildMissions(Scene& scene) {
  Node& panel = BuildTab(scene, "Missions", "missionsTitle", 0);
  auto& missions = panel.Add<DailyQuestsOverview>();
  float y = 342;
  for (const RowLook& look : kMissions) {
    AddMission(missions, Row(panel, {0, y}, kRowSize), look, "kit/tile-blue", Plain(24));
    // Rows are 142 apart: their middles lie at 342, 200, 58, -84 and -226. The last one ends at
    // -292, which leaves 20 above the bonus box, whose top is at -312.
    y -= kRowSize.y + 10;
  }
  AddMission(missions, Box(panel, "kit/inset-dark", {0, -390}, {kInnerWidth, 156}), kBonus, "kit/tile-gold", Bold(24));
  Label(panel, Key("missionsRenew"), {0, -508}, {kInnerWidth, 44}, Plain(24));
}

void BuildSeries(Scene& scene) {
  Node& panel = BuildTab(scene, "Achievements", "achievementsTitle", 1);
  auto& series = panel.Add<AchievmentQuestOverview>();
  Node& list = List(panel, {0, -66}, {kInnerWidth + 24, 960});
  series.achievmentScroll = ViewOf(list);
  // Twelve rows of 132 need at least 1584, more than the 960 of the list, so it has to scroll. The
  // rows get no position of their own because the list arranges them.
  for (const RowLook& look : kSeries) AddRow(series, Row(list, {}, kRowSize), look, "kit/tile-purple", Plain(24));
}

}  // namespace

void BuildAchievements(Scene& scene) {
  Node& entry = The<MainScreen>()->missions->node();
  auto& manager = entry.AddThe<AchievmentManager>();
  manager.AchievmentCollectableSign = Badge(entry, {27, 28});
  BuildMissions(scene);
  BuildSeries(scene);

  // One popup serves both tabs, since every collect button opens it through the manager.
  const PrizePopup mask =
      BuildPrizePopup(scene, "QuestCongratulationMask", Key("achievementWellDone"), "Close", Key("randomBonusThanks"));
  manager.congratulationMask = mask.screen;
  manager.rewardImage = mask.picture;
  Node& picture = mask.picture.node();
  // The gem lies beside the picture in the tree, at the same place and height, so that either can
  // stand for the prize.
  manager.AchievedGems = FollowingSide(Icon(picture.Parent(), "icons/gem", picture.position, picture.size.y)).node();
  manager.AmountGems = mask.amount;
  manager.rewardDescription = mask.description;
  manager.diamondsAnim = Spawner(mask.screen, "icons/gem", {0, 100}, {150, mask.screen.Top() - 145});
  manager.diamondsAnim->AchieveDiamonds = manager.AchievedGems;
}
