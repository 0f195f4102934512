/*
 * Builds the controls that start a skill and show its countdown, and fits one to every cave of an
 * area. SkillButton and SkillTimeBar put the nodes together and store them in a widget, which does
 * the work from then on. BuildCaveSkills looks up caves through PlayerStats and their parts
 * through CaveChild, so the caves must have been built before it runs.
 */
#include "scenes/managers/SkillControls.h"

#include "managers/HeroEffect.h"
#include "platform/figures/Motion.h"
#include "production/CaveLayout.h"
#include "scenes/Screens.h"
#include "state/PlayerStats.h"

namespace kit {

SkillTimerSlider& SkillButton(Node& parent, const std::string& place, Vec2 at, SkillTimer& timer) {
  Node& node = parent.AddChild("skill button", at, {88, 88});
  auto& slider = node.Add<SkillTimerSlider>();
  Image& shine = Icon(node, "kit/glow", {}, 140);
  shine.tint = kGold;
  // Pulses between 0.88 and 1.12 of full size, about once in 1.6 seconds.
  shine.node().Add<Sway>([](float seconds) {
    return Transform::Of({}, Vec2{1, 1} * (1 + 0.12f * std::sin(4 * seconds)));
  });
  slider.SkillShining = shine.node();

  const PicturedButton round =
      RoundButton(node, "StartEffect:" + place, "", {}, Purple, [&slider] { slider.StartEffect(); });
  round.button.greysOut = false;
  // The dial is added to the button later and would otherwise cover the icon.
  round.icon.node().layer = 1;
  slider.button = round.button;
  slider.icon = round.icon;

  Node& dial = round.button.node().AddChild("dial");
  Icon(dial, "kit/disc", {}, 86).tint = kInk;
  // The inner disc is 8 smaller than the outer one, which leaves an ink rim of 4 all round.
  Icon(dial, "kit/disc", {}, 78).tint = kPlum;
  slider.dial = dial;
  slider.ring = Icon(dial, "kit/ring", {}, 78);
  slider.EffectCountdownDisplay = Label(node, "", {}, {68, 30}, Bold(26));  // Within the dial.
  // Comes after the parts are assigned, so that the widget has them once it follows the timer.
  slider.Follow(timer);
  return slider;
}

SkillBar& SkillTimeBar(Node& parent, Vec2 at, Vec2 size) {
  Slider& slider = Bar(parent, at, size);
  auto& bar = slider.node().Hide().Add<SkillBar>();
  bar.slider = slider;
  // Relies on the fill being the first child that Bar creates.
  bar.fill = slider.node().Child(0).Get<Image>();
  bar.effectTime_text = Label(slider.node(), "", {}, size - Vec2{16, 4}, Bold(22));
  return bar;
}

}  // namespace kit

void BuildCaveSkills(Scene&) {
  for (int number = 1; number <= kCavesPerArea; ++number) {
    Node& cave = The<PlayerStats>()->Cave(number);
    Node& stand = cave.Child(CaveChild::HeroStand);
    HeroEffectTimer& timer = HeroEffectTimer::OfCave(number);
    stand.Get<HeroEffect>().heroEffectTimer = timer;

    // Decor shares the cave's centre, so the stand's position can be used in it unchanged. Putting
    // the aura there keeps it behind the hero, as Decor has a lower layer.
    Node& aura =
        kit::Art(cave.Child(CaveChild::Decor), "fx/aura", stand.position + Vec2{0, 10}, {180, 72}).node().Hide();
    aura.Add<Sway>([](float seconds) { return Transform::Of({}, {1, 1 + 0.1f * std::sin(7 * seconds)}); });
    kit::SkillButton(cave.Child(CaveChild::Skill), std::to_string(number), {}, timer).aura = aura;
  }
}
