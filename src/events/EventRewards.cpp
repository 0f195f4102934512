/*
 * Works out from the player's event tickets which milestones are reached, draws what they pay and
 * fills the list that shows them. The list and the claiming in EventTimer both go by Reached, so
 * they agree on what is paid. A claim is offered only when the event is over and at least one
 * milestone is reached.
 */
#include "events/EventRewards.h"

#include <algorithm>

#include "events/EventTimer.h"
#include "platform/Platform.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/PlayerStats.h"

namespace {

constexpr const auto& kTickets = PlayerStats::kEventMilestoneTickets;
constexpr Color kReachedTint{0, 255, 0, 255};

}  // namespace

// Counts the thresholds at or below the points, which needs kTickets in rising order: points
// exactly on the second threshold give 2.
int EventRewards::Reached() { return std::ranges::upper_bound(kTickets, GameState::gvEventPoints) - kTickets.begin(); }

Reward EventRewards::Draw(int milestone) {
  const Reward reward = kRewards[milestone];
  if (reward.kind != Reward::kHero) return reward;
  // Searches upwards only, for the end of the run of heroes with equal stars, so kRewards has to
  // name the first of such a run.
  int end = reward.which;
  while (end <= kHeroKinds && StarsOfHero(end) == StarsOfHero(reward.which)) ++end;
  return Reward::Hero(Host().random.Range(reward.which, end));
}

void EventRewards::OnEnable() {
  const int tickets = GameState::gvEventPoints, reached = Reached();
  const bool canClaim = EventTimer::IsOver() && reached > 0;
  eventTicketsAmount->Set(Tr("eventTickets", {std::to_string(tickets)}));
  eventTicketsInfoTxt->Set(canClaim ? Tr("eventReached", {std::to_string(tickets)}) : Tr("eventHowToCollect"));
  claimRewardsBtn->SetActive(canClaim);
  eventRewardText2->SetActive(!canClaim);

  // A short event lists fewer milestones, but pays all that were reached.
  const bool listsAll = EventTimer::gvBigEvent || (canClaim && reached > kShortMilestones);
  for (int milestone = 0; milestone < kMilestones; ++milestone) {
    const Row& row = RewardList[milestone];
    const Reward& reward = kRewards[milestone];
    row.node.SetActive(listsAll || milestone < kShortMilestones);
    row.node.Get<Image>().tint = milestone < reached ? kReachedTint : Color{};
    // Only the stars are named, as the hero is not drawn until the claim.
    row.name.Set(reward.kind == Reward::kHero ? Tr("eventHero", {std::to_string(StarsOfHero(reward.which))})
                                              : reward.Name());
    row.progress.SetValue(std::min(1.f, static_cast<float>(tickets) / kTickets[milestone]));
    row.lock.SetActive(milestone >= reached);
    row.tick.SetActive(milestone < reached);
  }
  scrollRect->ScrollToTop();
}
