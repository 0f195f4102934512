#pragma once

#include "platform/engine/Component.h"
#include "progression/Cards.h"

class Image;
class Text;

// Tells what a kind of chest holds, and at which odds.
class ChestCardInfos : public Component {
 public:
  REF(Text, txtChestTitle);
  REF(Text, txtCardAmount);
  REF(Image, chestImage);
  REFS(Text, txtOdds, Card::kTiers);  // Each is a child of its tier's card.

  void GetChestInfo(int chest);
};
