#pragma once

#include "platform/engine/Component.h"

class Button;
class NaviIconBounce;

// Grants items, and wakes the button that leads to them.
class InventoryItems : public Component {
 public:
  REF(Button, ItemInventoryBtn);
  REF(Node, itemsBtnIconGrey);
  REF(NaviIconBounce, naviIconBounce);

  void GetNewItem(int itemNr);
};
