/*
 * Fills the main screen's quest panel and hands its widgets to the ProgressQuestManager. A hidden
 * button over the whole panel claims the reward and starts the flights of gems and tickets.
 */
#include "events/ProgressQuestManager.h"
#include "scenes/MainScreen.h"
#include "scenes/Screens.h"
#include "scenes/kit/GameWidgets.h"
#include "shop/ItemSpawner.h"

using namespace kit;

void BuildQuestPanel(Scene& scene) {
  Node& panel = *The<MainScreen>()->questPanel;
  auto& quests = panel.AddThe<ProgressQuestManager>();
  constexpr float kTextX = -33, kPrizeX = 93;

  // It starts as the end of a chain: no quest, no bar and nothing to claim.
  quests.txtQuestDescription = Label(panel, Key("theEnd"), {kTextX, 2}, {186, 74}, Plain(20));
  quests.loadingBar = Bar(panel, {kTextX, -21}, {182, 28});
  // The amount is a child of the bar, so hiding the bar hides both.
  quests.txtAmount = Label(quests.loadingBar->node().Hide(), "", {0, 1}, {172, 26}, Bold(20));

  Icon(panel, "kit/disc", {kPrizeX, 3}, 66).tint = Color::Hex(0xf7d79a);
  quests.rewardImage = Icon(panel, "icons/trophy", {kPrizeX, 8}, 56);
  // Trophy, gem and ticket share one place, and only the trophy starts visible.
  quests.gemsRewardImage = FollowingSide(Icon(panel, "icons/gem", {kPrizeX, 8}, 56)).node().Hide();
  quests.ticketsRewardImage = Icon(panel, "icons/event-ticket", {kPrizeX, 8}, 56).node().Hide();
  for (Ref<Text>* amount : {&quests.txtBonusAmount, &quests.txtBonusAmountGems, &quests.txtEventBonusAmount}) {
    *amount = Label(panel, "", {kPrizeX, -12}, {76, 26}, Bold(20));  // On the disc.
  }

  // The prize flies to its counter, over the top bar and the side buttons.
  Node& main = The<MainScreen>()->node();
  // The start point is given for the main node, so the panel's own x is added to the prize's.
  const Vec2 prize{panel.position.x + kPrizeX, scene.canvas().Top() - 140};
  ItemSpawner& gems = Spawner(main, "icons/gem", prize, {160, 98});
  ItemSpawner& tickets = Spawner(main, "icons/event-ticket", prize, {-190, -88});
  gems.AchieveDiamonds = quests.gemsRewardImage;
  tickets.AchieveDiamonds = quests.ticketsRewardImage;

  // The whole panel takes the tap.
  Node& claim = Touchable(panel, "ClaimReward", {}, panel.size,
                          [&quests, &gems, &tickets] {
                            // Both flights are started whatever the prize is, and before
                            // ClaimReward runs. Each spawner has its own prize image, set above
                            // through AchieveDiamonds.
                            gems.StartDiamondAnimation();
                            tickets.GetEventTicketsAnimation();
                            quests.ClaimReward();
                          })
                    .node()
                    .Hide();
  Label(Box(claim, ButtonFace(Green), {kTextX, -32}, {182, 50}), Key("collect"), {0, 4}, {160, 30}, Bold(23));
  Badge(claim, {claim.Right() - 8, claim.Top() - 8}).Show();
  quests.btnClaim = claim;
}
