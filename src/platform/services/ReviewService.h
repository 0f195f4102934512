#pragma once

#include <functional>
#include <optional>

// The review prompt, in the two stages that a store's has: a request that may be refused, then the launch of what it
// granted. Ours puts up a card of five stars, and sends nothing anywhere.
class ReviewService {
 public:
  // The leave to show the card once.
  struct ReviewInfo {};

  bool isAvailable = true;
  std::function<void()> showCard = [] {};

  std::optional<ReviewInfo> RequestReviewFlow() const {
    return isAvailable ? std::optional(ReviewInfo{}) : std::nullopt;
  }
  void LaunchReviewFlow(ReviewInfo) const { showCard(); }
};
