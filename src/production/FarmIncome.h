#pragma once

#include "platform/engine/Component.h"

class GoldHeap;
class Text;

// Shows the gold that lies in a cave.
class FarmIncome : public Component {
 public:
  REF(Text, farmIncome_text);
  REF(GoldHeap, heap);

 private:
  void OnEnable() override;
  void OnFrame() override;

  int farmID = 0;
  double shownStore = 0;
};
