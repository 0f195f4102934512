#pragma once

#include <string>

#include "platform/engine/Ref.h"

class Button;
class Image;
class Text;

// A button that gets the player something for gems, for a video or for nothing.
struct OfferButton {
  struct Terms {
    std::string words;
    bool due = true, forGems = false, forVideo = false;
  };

  Ref<Button> button;
  Ref<Image> face;
  Ref<Image> mark;  // A gem, or the sign of a video.
  Ref<Text> label;

  static Terms ForGems(int price);
  void Show(const Terms& terms) const;
};
