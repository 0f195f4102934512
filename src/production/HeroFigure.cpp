/*
 * Assembles a hero from a rig, a hidden projectile and a burst of sparks, and joins them by
 * callbacks. An attack animation raises an event that reaches AnimationEvents, which holds the
 * projectile's node; the projectile's sensor reports the contact back to ProjectileAttack. Storing
 * both components in the cave is what lets the monsters' attacks begin, since Health::HeroAttack
 * does nothing without animationEvents.
 */
#include "production/HeroFigure.h"

#include "platform/figures/Collider.h"
#include "platform/ui/Image.h"
#include "production/AnimationEvents.h"
#include "production/FarmHeroDisplay.h"
#include "production/FigureClips.h"
#include "production/Health.h"
#include "production/ProjectileAttack.h"
#include "state/GameState.h"

namespace {

struct Shot {
  const char* picture;
  uint32_t color;
};
// One row for each hero in the order of their ids, from 1. The picture is the part of the name
// after "fx/".
constexpr Shot kShots[kHeroKinds] = {
    {"slash", 0xffd98a}, {"slash", 0xffb45a}, {"slash", 0xf3cf6a}, {"orb", 0x9fd4ff},   {"slash", 0xffb8d0},
    {"arrow", 0x9be63c}, {"slash", 0xff9a3c}, {"slash", 0xff6a6a}, {"star", 0x5ae0c0},  {"slash", 0xffcb34},
    {"star", 0xff8ae0},  {"arrow", 0xff6a4a}, {"slash", 0x2fe0c8}, {"slash", 0x62c4f5}, {"star", 0xffd84a},
    {"slash", 0x8fd8ff}, {"arrow", 0x6fd03c}, {"slash", 0xc8f4ff}, {"star", 0xffb020},  {"slash", 0x8cf08a},
    {"star", 0xbff0ff},  {"slash", 0xff8a3c}, {"slash", 0xff6a24}, {"slash", 0x3cc8ff}, {"slash", 0xff4a5a},
    {"orb", 0xffd24a},   {"arrow", 0xff9ee0}, {"orb", 0xff5fc0},   {"slash", 0xc89aff}, {"slash", 0xfff060},
    {"star", 0x9fe8ff},  {"orb", 0xf0b04a},   {"star", 0xff8a24},  {"orb", 0x4ae8a0},   {"slash", 0xf03050},
    {"slash", 0x7fd8f5}, {"slash", 0x8affd0}, {"orb", 0xffe27a},   {"slash", 0xc070ff}, {"slash", 0xfff8d0}};

}  // namespace

void BuildHeroFigure(Node& figure, int heroID, FarmHeroDisplay& cave) {
  // The id isn't checked: it must lie between 1 and kHeroKinds.
  const Shot& shot = kShots[heroID - 1];
  const Color color = Color::Hex(shot.color);
  figure.AddChild("shadow", {}, {96, 18}).Add<Image>("kit/disc", Image::kStretch).tint = Color::Hex(0x2e1433, 0.3f);
  Node& body = figure.AddChild("body");
  body.scale = {0.84f, 0.84f};
  Figure& rig = body.Add<Figure>("heroes/" + std::to_string(heroID), HeroClips());

  // A child of the figure and not of the scaled body, because ProjectileAttack measures its height
  // from its parent's position.
  Node& flying = figure.AddChild("projectile", {}, {72, 60}).Hide();
  flying.Add<Image>(std::string("fx/") + shot.picture).tint = color;
  ProjectileAttack& projectile = flying.Add<ProjectileAttack>();
  projectile.cave = cave;
  projectile.speed = 6.5f;
  flying.Add<Sensor>(Rect::Around({}, {30, 16}), [&projectile] { projectile.OnContact(); });

  AnimationEvents& events = body.Add<AnimationEvents>();
  events.animator = rig;
  events.AttackSprite = flying;
  events.AttackAnimation =
      figure.AddChild("release", {84, 54})
          .Add<Particles>("fx/spark", Burst{.count = 5, .seconds = 0.3f, .speed = 130, .tint = color});
  rig.On("AttackAfterAnim", [&events] { events.AttackAfterAnim(); });

  cave.projectile = projectile;
  cave.animationEvents = events;
  // The monsters' hit sparks take the colour of this hero's shot, so the monsters must have their
  // effects before she is built.
  for (int spawn = 0; spawn < GameState::MonstersPerCave(); ++spawn) cave.Monster(spawn).HitEffect->burst.tint = color;
}
