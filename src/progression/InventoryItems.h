#pragma once

#include "platform/engine/Component.h"

// Grants items.
class InventoryItems : public Component {
 public:
  void GetNewItem(int itemNr);
};
