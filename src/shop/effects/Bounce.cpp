/*
 * Drives the bounce, which turns round at either border, and lets a navigation icon return to
 * rest.
 */
#include "shop/effects/Bounce.h"

#include "platform/engine/Node.h"
#include "platform/ui/Image.h"

void Bounce::OnFrame() {
  float& y = node().position.y;
  if (isTopDownDirection_) {
    // Over about ten frames the arrow's speed rises from 25 to 50; on the way back it falls again.
    if (acc_ < 2) acc_ += 0.1f;
    y = MoveTowards(y, bottomBoarder, kDeltaTime * speedDown_ * acc_);
  } else {
    if (acc_ > 1) acc_ -= 0.1f;
    y = MoveTowards(y, topBoarder, kDeltaTime * 25 * acc_);
  }
  if (y >= bottomBoarder) isTopDownDirection_ = false;
  if (y <= topBoarder) isTopDownDirection_ = true;
}

void NaviIconBounce::OnCreate() { startPosition_ = node().position; }

void NaviIconBounce::OnEnable() { Shining->SetEnabled(true); }

void NaviIconBounce::SetStartPosition() {
  // The bounce may stop at any height, so the remembered place is restored.
  node().position = startPosition_;
  Shining->SetEnabled(false);
  SetEnabled(false);
}
