#pragma once

#include "scenes/kit/Kit.h"

namespace kit {

// A row of stars, centred however many there are.
class Stars : public Component {
 public:
  void Show(int count);

 private:
  void Foresee(Painter& painter, const Brush& brush) const override;
};
Stars& StarRow(Node& parent, Vec2 at, float starSize);

// A hero in the frame of her stars: her face in a square, or her whole figure on a card.
class HeroPicture : public Component {
 public:
  HeroPicture(bool isCard, Image& hero, Stars& stars) : isCard_(isCard), hero_(hero), stars_(stars) {}

  void Show(int heroId);  // 0 for nobody.
  Image& hero() const { return hero_; }

 private:
  bool isCard_;
  Image& hero_;
  Stars& stars_;
};
HeroPicture& HeroFace(Node& parent, Vec2 at, float size = 120);
HeroPicture& HeroCard(Node& parent, Vec2 at, float scale = 1);  // 240 by 320; a name fits at y = -118.

}  // namespace kit
