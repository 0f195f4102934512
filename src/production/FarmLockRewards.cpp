/*
 * Lists what each gate pays, grants it, and arranges the panels that announce it. Both the payment
 * and the panels go by gvFarmLockRewardNumber.
 */
#include "production/FarmLockRewards.h"

#include "platform/engine/Node.h"

namespace {

constexpr float kBelowCountdown = -74;

}  // namespace

std::vector<Reward> FarmLockRewards::RewardsOf(int gate) {
  constexpr auto Tickets = Reward::EventTickets;
  constexpr auto Item = [](int itemNr) { return Reward::Item(itemNr); };
  switch (gate) {
    case 1: return {Tickets(200), Item(10), Item(26), Item(0)};
    case 2: return {Tickets(400), Item(26), Item(19), Item(2)};
    case 3: return {Tickets(600), Item(26), Item(19), Item(3)};
    case 4: return {Tickets(800), Item(19), Item(3), Item(3)};
    case 5: return {Tickets(1200), Item(33), Item(3), Item(3)};
    case 6: return {Tickets(1700)};
    // Past the last gate there is nothing to grant.
    default: return {};
  }
}

void FarmLockRewards::SetFarmLockRewardsActive() {
  const bool isAtGate = gvIsDemolishBtnActive || gvIsDemolishTimerActive || gvIsUnlockBtnActive;
  for (int gate = 1; gate <= kLockGates; ++gate) {
    const Panel& panel = panels[gate - 1];
    const bool isNext = gate == gvFarmLockRewardNumber;
    // With 3 as the next gate, panels 1 and 2 are hidden, 3 shows all its rewards and the later
    // ones only their tickets.
    panel.node.SetActive(gate >= gvFarmLockRewardNumber);
    panel.rewards.SetActive(isNext).position.y = gvIsDemolishTimerActive ? kBelowCountdown : 0;
    panel.tickets.SetActive(!isNext);
    panel.hint.SetActive(isNext && !isAtGate);
  }
}

// Doesn't move the number on: the caller does so afterwards, and a second call before that would
// pay the same gate again.
void FarmLockRewards::GetFarmLockRewards() {
  for (const Reward& reward : RewardsOf(gvFarmLockRewardNumber)) reward.Grant();
}

void FarmLockRewards::DisableFarmLockRewards() {
  for (const Panel& panel : panels) panel.node.Hide();
}
