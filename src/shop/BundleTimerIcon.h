#pragma once

#include "platform/engine/Component.h"

class Text;

// Shows the new player's offer on the main screen: in the main areas, from the tutorial's end to the offer's.
class BundleTimerIcon : public Component {
 public:
  REF(Node, npBundleBtn);
  REF(Text, npBundleTimerText);

  void ShowOffer();

 private:
  void OnStart() override { ShowOffer(); }
  void OnStep() override { ShowOffer(); }
};
