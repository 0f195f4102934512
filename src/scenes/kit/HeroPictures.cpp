/*
 * Draws a hero in a frame that matches her star count. HeroFace and HeroCard build the nodes once
 * and hand them to a HeroPicture, whose Show looks the stars up and uses that one count for both
 * the frame picture and the star row.
 */
#include "scenes/kit/HeroPictures.h"

#include "platform/ui/Painter.h"
#include "state/Tables.h"

namespace kit {

namespace {

constexpr std::string_view kStar = "icons/star";

}  // namespace

void Stars::Show(int count) {
  const float pitch = node().size.y * 0.86f;
  node().DiscardChildren();
  // Starts half the row's span to the left, so the row stays centred: at a height of 100, three
  // stars sit at -86, 0 and 86.
  for (int star = 0; star < count; ++star) Icon(node(), kStar, {(star - (count - 1) / 2.f) * pitch, 0}, node().size.y);
}

// A row that has shown no count yet holds no star, yet shows one at least when it does: that one is foreseen.
void Stars::Foresee(Painter& painter, const Brush& brush) const {
  const Picture* star = node().ChildCount() == 0 ? Host().pictures->Find(kStar) : nullptr;
  if (!star) return;
  const Vec2 natural = star->box.Size();
  const float size = node().size.y;
  painter.Paint(brush, *star, Rect::Around({}, natural * std::min(size / natural.x, size / natural.y)), {});
}

Stars& StarRow(Node& parent, Vec2 at, float starSize) {
  return parent.AddChild("stars", at, {starSize * 6, starSize}).Add<Stars>();
}

void HeroPicture::Show(int heroId) {
  const int stars = heroId > 0 ? StarsOfHero(heroId) : 0;
  const std::string frame = isCard_ ? "kit/frame-" : "kit/slot-";
  // A card has no empty look: nobody, or a hero without stars, gets frame 1 there, but the empty
  // slot in the square.
  node().Get<Image>().SetPicture(stars > 0 || isCard_ ? frame + std::to_string(std::max(stars, 1)) : "kit/slot-empty");
  hero_.SetPicture(heroId > 0 ? (isCard_ ? "heroes/" : "faces/") + std::to_string(heroId) : "");
  stars_.Show(stars);
}

HeroPicture& HeroFace(Node& parent, Vec2 at, float size) {
  Node& frame = Box(parent, "kit/slot-empty", at, {size, size});
  Image& face = Icon(frame, "", {0, size * 0.01f}, size * 0.86f);
  return frame.Add<HeroPicture>(false, face, StarRow(frame, {0, -size * 0.44f}, size * 0.19f));
}

HeroPicture& HeroCard(Node& parent, Vec2 at, float scale) {
  Node& frame = Box(parent, "kit/frame-1", at, {240, 320});
  frame.scale = {scale, scale};
  Image& figure = Art(frame, "", {5, -2}, {235, 230});
  return frame.Add<HeroPicture>(true, figure, StarRow(frame, {0, -154}, 34));
}

}  // namespace kit
