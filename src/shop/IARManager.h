#pragma once

#include "platform/engine/Component.h"
#include "platform/services/ReviewService.h"

// Asks the platform for its review prompt. The game never learns what the player answered.
class IARManager : public Component {
 public:
  ReviewService reviewManager;

  Routine RequestReviews() {
    const auto reviewInfo = reviewManager.RequestReviewFlow();
    co_await NextFrame{};
    if (reviewInfo) reviewManager.LaunchReviewFlow(*reviewInfo);
  }
};
