#pragma once

#include "platform/engine/Component.h"

class Text;

// Counts down the new player's offer, on its banner in the shop.
class BundleTimer : public Component {
 public:
  static inline int gvNpBundleTimer = 0;  // The timeStamp at which the offer ends.

  static bool ProveOffer();  // Closes the offer for good if its time is up, and says whether it is still open.
  static std::string TimeLeft();

  REF(Text, npBundleTimerText);

 private:
  void OnEnable() override { OnStep(); }
  void OnStep() override;
};
