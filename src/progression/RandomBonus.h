#pragma once

#include "platform/engine/Component.h"

class Image;
class Text;

// The panel that draws a bonus each time it opens, and pays it for a video.
class RandomBonus : public Component {
 public:
  struct Bonus {
    enum Kind { Item, Chest, Keys };

    int percent;
    Kind kind;
    int value;  // The item's number, the chest's kind, or how many keys.
    const char* text;
    const char* nameKey;
  };

  REF(Image, bonusSlots);
  REF(Text, txtValue);
  REF(Text, txtBonusName);
  REF(Text, txtRewardedBonus);
  REF(Node, RandomVideoBtn);
  REF(Node, btnWatch);  // With the button that dismisses the offer.
  REF(Node, received);

  static const Bonus& BonusFor(int draw);  // From 0 to 99.
  void GetRandomBonus();
  void CollectBonus();
  void SkipVideo();

 private:
  void OnEnable() override { GetRandomBonus(); }

  const Bonus* bonus = &BonusFor(0);
};
