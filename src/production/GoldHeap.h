#pragma once

#include "platform/ui/Image.h"
#include "production/AreaLook.h"

// A heap of gold that grows with the share of a full load that it holds.
class GoldHeap : public Image {
 public:
  void Show(double gold, double fullLoad) {
    const char* size = gold >= fullLoad * 0.9 ? "-3" : gold >= fullLoad * 0.3 ? "-2" : "-1";
    SetPicture(gold > 0 ? area_look::OfSide("world/props/pile") + size : "");
  }
};
