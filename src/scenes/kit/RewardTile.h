#pragma once

#include "events/Reward.h"
#include "scenes/kit/HeroPictures.h"

namespace kit {

// A reward's picture over its caption, or over her stars for a hero.
class RewardView : public Component {
 public:
  RewardView(Image& picture, Text& caption, Stars& stars) : picture_(picture), caption_(caption), stars_(stars) {}

  void Show(const Reward& reward);  // Again after a change of side, for the look of gems.
  Image& picture() const { return picture_; }

 private:
  Image& picture_;
  Text& caption_;
  Stars& stars_;
};
// A square of `size`; with an empty `backing` it stands free.
RewardView& RewardTile(Node& parent, Vec2 at, float size = 110, std::string_view backing = "kit/tile-purple");

}  // namespace kit
