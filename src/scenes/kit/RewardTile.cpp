/*
 * Shows a reward as a picture with a caption and a star row in the same place below it.
 */
#include "scenes/kit/RewardTile.h"

#include "state/Tables.h"

namespace kit {

void RewardView::Show(const Reward& reward) {
  picture_.SetPicture(reward.Picture());
  caption_.Set(reward.Caption());
  // Any other kind clears the stars, so a tile that showed a hero before can be used again.
  stars_.Show(reward.kind == Reward::kHero ? StarsOfHero(reward.which) : 0);
}

RewardView& RewardTile(Node& parent, Vec2 at, float size, std::string_view backing) {
  Node& tile = Box(parent, backing, at, {size, size});
  Image& picture = Icon(tile, "", {0, size * 0.09f}, size * 0.68f);
  Text& caption = Label(tile, "", {0, -size * 0.31f}, {size - 4, size * 0.34f}, Bold(std::max(21.f, size * 0.22f)));
  return tile.Add<RewardView>(picture, caption, StarRow(tile, {0, -size * 0.31f}, size * 0.17f));
}

}  // namespace kit
