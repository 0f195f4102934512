#pragma once

#include "platform/engine/Component.h"

// Sells research points for gold.
class BuyResearchPoints : public Component {
 public:
  void SetBuyButtonsInteractable();
};
