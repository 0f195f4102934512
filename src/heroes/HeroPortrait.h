#pragma once

#include "platform/engine/Component.h"

class Figure;
class Text;

// A hero shown large, with her name, stars and skill. She strikes a victory pose as she appears.
class HeroPortrait : public Component {
 public:
  REF(Figure, HeroImage);
  REF(Text, HeroNameTxt);
  REF(Text, effect_text);
  std::function<void(int stars)> showStars;

  void Show(int heroID, bool isKnown = true);  // One who is not known is a silhouette.
};
