/*
 * Lays out the popup that lists the heroes with their skills, and gives AllHeroesList what it
 * needs to fill itself. BuildOverview stores FillRow and FillVacantRow in the list as callbacks,
 * so no row is built here directly. FillRow returns a Row of references into the nodes it has
 * made, through which the list can write later. A tap on a row's start button goes to that row's
 * SkillBar, while the button at the foot goes to the list.
 */
#include "managers/AllHeroesList.h"
#include "managers/SkillWidgets.h"
#include "scenes/Screens.h"
#include "scenes/kit/HeroPictures.h"
#include "scenes/managers/SkillControls.h"

namespace {

using namespace kit;

constexpr float kRowWidth = kInnerWidth - 12, kPortraitX = -238;

// The Row comes back in one of two shapes. A positive heroId sets stage_text and damage_text and
// leaves portrait as it was; zero or less sets portrait and leaves those two. Code that uses a Row
// must allow for both.
AllHeroesList::Row FillRow(Node& node, int heroId) {
  AllHeroesList::Row row;
  node.size = {kRowWidth, 182};
  node.Add<Image>("kit/row");
  if (heroId > 0) {
    HeroFace(node, {kPortraitX, 22}, 116).Show(heroId);
    Node& badge = Icon(node, "kit/round-red", {kPortraitX - 46, 66}, 42).node().Hide();
    row.stage_text = Label(badge, "", {0, 1}, {34, 30}, Bold(22));
    row.damage_text = Label(node, "", {204, 27}, {184, 28}, Plain(21).Right().Amount());
  } else {
    row.portrait = Icon(node, "", {kPortraitX, 22}, 124);
  }
  row.lvl_text = Plate(node, "", {kPortraitX, -60}, {122, 34}, Gold(21));
  row.name_text = Label(node, "", {66, 60}, {460, 38}, Bold(29).Left());
  row.farmNumber_text = Label(node, "", {-34, 27}, {260, 28}, Plain(21).Left());

  Node& skill = Box(node, "kit/inset-dark", {66, -33}, {468, 88});
  row.effect_text = Label(skill, "", {42, 19}, {364, 36}, Soft(22).In({}).Left());
  row.effectDuration_text = Label(skill, "", {42, -18}, {364, 30}, Soft(21).In(kLime).Left());
  // Lies on the same spot as effectDuration_text, so the two must not show together: the text
  // belongs to whileReady below, and the bar starts hidden.
  SkillBar& bar = SkillTimeBar(skill, {42, -18}, {364, 34});
  row.bar = bar;

  // The icon stays when the button below it has gone.
  constexpr Vec2 kButtonAt{-190, 0};
  Image& shine = Icon(skill, "kit/glow", kButtonAt, 124);
  shine.tint = kGold;
  // The lambda refers to the SkillBar in the node tree, not to the local row, which is gone once
  // this function returns.
  Button& start = RoundButton(skill, "StartEffect", "", kButtonAt, Purple, [&bar] { bar.StartEffect(); }).button;
  row.icon = Icon(skill, "", kButtonAt + Vec2{0, 2}, 50);
  Node& play = Icon(skill, "icons/play", kButtonAt + Vec2{26, -24}, 34).node();
  bar.whileReady = {start.node(), play, shine.node(), row.effectDuration_text->node()};
  bar.start = start;
  return row;
}

void FillVacantRow(Node& node, const std::string& icon, const std::string& place) {
  node.size = {kRowWidth, 116};
  node.Add<Image>("kit/row");
  Icon(Box(node, "kit/slot-empty", {kPortraitX, 2}, {92, 92}), icon, {}, 62);
  Label(node, place, {66, 22}, {460, 38}, Bold(28).Left()).NameAfter("farmNumber_text");
  Label(node, Key("managersVacant"), {66, -18}, {460, 32}, Plain(23).Left());
}

// Who stays to watch the skills run hears a hero's tip on them, once in a run.
void BuildTip(Node& panel, Vec2 at) {
  Node& box = Box(panel, "kit/inset-dark", at, {kInnerWidth, 100});
  Icon(box, "icons/info", {-264, 0}, 62);
  // The wait and the tip are siblings of equal size in one box, so one can take the other's place.
  // The tip starts hidden.
  Node& waiting = box.AddChild("tip to come", {}, box.size);
  auto& countdown = waiting.Add<ReloadEffect>();
  Label(waiting, Key("overviewTipWait"), {-28, 0}, {384, 44}, Soft(26).Left());
  countdown.EffectCooldown = Label(waiting, "", {236, 0}, {136, 48}, Gold(32));
  countdown.EffectReady = box.AddChild("tip", {}, box.size).Hide();
  Label(*countdown.EffectReady, Key("videoTipSkills"), {40, 0}, {528, 88}, Soft(24).Left());
}

}  // namespace

void BuildOverview(Scene& scene) {
  const Window window = Popup(scene, "Overview", Key("overviewTitle"), 1240);
  auto& overview = window.screen.AddThe<AllHeroesList>();
  // Centred at 104 and 876 high, the well reaches down to 104 - 438 = -334. The tip box at -406 is
  // 100 high and ends at -356, which leaves a gap of 22. A change to one height means moving the
  // other.
  Node& well = Box(window.panel, "kit/inset", {0, 104}, {kInnerWidth, 876});
  overview.heroes = List(well, {}, well.size - Vec2{0, 8}, 1, 8);
  overview.heroObject = FillRow;
  overview.vacantObject = FillVacantRow;
  BuildTip(window.panel, {0, -406});
  TextButton(window.panel, "StartAllEffects", Key("overviewStartAll"), {0, window.panel.Bottom() + 104}, {540, 104},
             Purple, [&overview] { overview.StartAllEffects(); });
}
