/*
 * Provides the hero pieces that several hero screens share: a scaled figure, a round stage badge
 * and a whole pedestal view. HeroOnPedestal joins the figure with rays, stars and a skill box, and
 * returns the portrait through which they are filled.
 */
#include "scenes/heroes/HeroWidgets.h"

#include "production/FigureClips.h"

using namespace kit;

Figure& HeroRig(Node& parent, Vec2 at, float scale) {
  Node& node = parent.AddChild("hero", at);
  node.scale = {scale, scale};
  return node.Add<Figure>("", HeroClips());
}

Text& StageBadge(Node& parent, Vec2 at, float size) {
  return Label(Icon(parent, "kit/round-red", at, size).node(), "", {0, 1}, {size - 8, size - 8}, Bold(size * 0.58f));
}

HeroPortrait& HeroOnPedestal(Node& owner, Node& parent, Vec2 feet, Text& name) {
  constexpr uint32_t kStarColors[] = {0xe0b078, 0x9cf05a, 0x62c4f5, 0xc48aff, 0xffa040, 0xffe066};
  HeroPortrait& portrait = owner.Add<HeroPortrait>();
  Image& rays = Rays(parent, feet + Vec2{0, 210}, 640);
  Art(parent, "summon/pedestal", feet - Vec2{0, 38}, {330, 150});
  portrait.HeroImage = HeroRig(parent, feet, 2);
  portrait.HeroNameTxt = name;
  Stars& stars = StarRow(parent, feet - Vec2{0, 122}, 68);
  // The count picks one of six colours and starts at 1, so it must be from 1 to 6; a count of 6
  // gives 0xffe066. The colours are copied into the callback, while the rays and stars are
  // references.
  portrait.showStars = [&rays, &stars, kStarColors](int count) {
    stars.Show(count);
    rays.tint = Color::Hex(kStarColors[count - 1]);
  };
  Node& skill = Box(parent, "kit/inset-dark", feet - Vec2{0, 222}, {600, 104});
  Icon(skill, "icons/bolt", {-250, 0}, 58);
  portrait.effect_text = Label(skill, "", {36, 0}, {490, 88}, Soft(27).In({}).Left());
  return portrait;
}
