#pragma once

#include "events/EventRewards.h"
#include "scenes/kit/RewardTile.h"

// Shows a milestone's reward before it is won: the hero is not yet known, and the gems are those of the main areas.
inline void ShowPromise(kit::RewardView& tile, int milestone) {
  const Reward& reward = EventRewards::kRewards[milestone];
  tile.Show(reward);
  if (reward.kind == Reward::kHero) tile.picture().SetPicture("icons/heroes");
  if (reward.kind == Reward::kGems) tile.picture().SetPicture("icons/gem");
}
