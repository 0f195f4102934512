/*
 * Builds a hidden panel in the shaft for each lock gate, showing the rewards for opening it, and
 * hands the panels to FarmLockRewards in gate order.
 */
#include "production/CaveLayout.h"
#include "production/FarmLockRewards.h"
#include "scenes/MainScreen.h"
#include "scenes/Screens.h"

namespace {

using namespace kit;

constexpr const char* kHintNames[kLockGates] = {"RewardUnlockTxt1", "RewardUnlockTxt2", "RewardUnlockTxt3",
                                                "RewardUnlockTxt4", "RewardUnlockTxt5", "RewardUnlockTxt6"};

Node& PrizePill(Node& parent, const Reward& reward, float x) {
  const AmountPill pill = Pill(parent, reward.Picture(), {x, 0}, {178, 58});
  pill.icon.node().size = {60, 60};
  pill.amount.Set(reward.kind == Reward::kEventTickets ? "+" + reward.Caption() : reward.Caption());
  return pill.node;
}

}  // namespace

void BuildLockRewards(Scene&) {
  Node& gates = The<MainScreen>()->shaft->AddChild("lock rewards");
  FarmLockRewards& lockRewards = gates.AddThe<FarmLockRewards>();
  for (int gate = 1; gate <= kLockGates; ++gate) {
    // Gate 1 lies 4.5 cave spacings below the shaft's origin, raised by 82: with a spacing of 250
    // that is -1043.
    Node& panel = gates.AddChild("panel", {0, (0.5f - 5 * gate) * kCaveSpacing + 82}).Hide();
    const std::vector<Reward> rewards = FarmLockRewards::RewardsOf(gate);
    Node& row = panel.AddChild("rewards");
    // Centres the row: three pills lie at -184, 0 and 184.
    for (const Reward& reward : rewards) PrizePill(row, reward, 184 * (row.ChildCount() - (rewards.size() - 1) / 2.f));
    Text& hint = Plate(panel, Key("dungeonLockRewards"), {0, -156}, {560, 52}, Gold(25));
    hint.NameAfter(kHintNames[gate - 1]);
    // The single pill shows the first reward, so RewardsOf has to return at least one.
    lockRewards.panels.push_back({panel, row, PrizePill(panel, rewards.front(), 0), hint.node().Parent()});
  }
}
