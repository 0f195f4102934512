#pragma once

#include "platform/engine/Component.h"

class Text;

// One entry of an item inventory, which uses up an item when it is pressed.
class UseItem : public Component {
 public:
  explicit UseItem(int itemNr) : itemNr_(itemNr) {}

  REF(Text, itemCount);
  REF(Text, itemValue);  // A boost's duration, or the gold that the item would pay now.

  void GetItemValues();

 private:
  void OnEnable() override { Show(); }
  void OnStep() override { Show(); }
  void Show();

  const int itemNr_;
};
