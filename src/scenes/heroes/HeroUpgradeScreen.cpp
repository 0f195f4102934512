/*
 * Builds the hero upgrade popup and the level button on each cave that opens it. BuildHeroUpgrade
 * creates one HeroAttributes component; the parts of the popup hand it their texts, bars and
 * buttons, and the pager, the amount tabs and the buy button call back into it. A tap on a cave's
 * button calls that cave's FarmHeroDisplay first and opens the popup second. PlayerStats and its
 * Farms must be in place before this runs.
 */
#include "heroes/HeroAttributes.h"
#include "heroes/ShowHeroLevel.h"
#include "platform/figures/Figure.h"
#include "production/CaveLayout.h"
#include "production/FarmHeroDisplay.h"
#include "scenes/Screens.h"
#include "scenes/heroes/HeroWidgets.h"
#include "scenes/kit/GameWidgets.h"
#include "shop/ItemSpawner.h"
#include "state/PlayerStats.h"

namespace {

using namespace kit;

void BuildBanner(Node& panel, HeroAttributes& hero) {
  Node& banner = Art(panel, "kit/banner-sky", {0, panel.Top() - 188}).node();
  HeroPortrait& portrait = banner.Add<HeroPortrait>();
  hero.HeroToUpgrade = portrait;
  portrait.HeroImage = HeroRig(banner, {-196, -98}, 0.88f);
  portrait.HeroNameTxt = Label(banner, "", {30, 74}, {220, 48}, Bold(38).Left());
  Stars& stars = StarRow(banner, {220, 74}, 30);
  // The callback is kept by the portrait on the banner, and the stars it refers to belong to the
  // same banner.
  portrait.showStars = [&stars](int count) { stars.Show(count); };
  Node& skill = Box(banner, "kit/inset-dark", {110, -28}, {384, 124});
  Icon(Icon(skill, "kit/round-purple", {-142, 0}, 76).node(), "icons/bolt", {0, 2}, 46);
  portrait.effect_text = Label(skill, "", {44, 0}, {272, 104}, Soft(26).In({}).Left());
  hero.stage_text = StageBadge(banner, {-284, 76});

  const Vec2 pager{0, panel.Top() - 338};
  hero.actualFarmID_text = Plate(panel, "", pager, {260, 54}, Bold(30));
  Pager(
      panel, pager, 190, "ShowPreviousFarmHero", [&hero] { hero.ShowPreviousFarmHero(); }, "ShowNextFarmHero",
      [&hero] { hero.ShowNextFarmHero(); });
}

// Fills the level place that the cave already has, taking the button's size from it. That node
// must already carry a ShowHeroLevel component.
void BuildCaveButton(Node& cave) {
  Node& place = cave.Child(CaveChild::HeroLevel);
  const LevelParts made = LevelButton(place, "HeroUpgrade", {}, place.size);
  // LevelButton has given the button an action that opens the popup. Instead replaces it with the
  // call for this cave, and Then adds the opening back behind it, so the cave is handled before
  // the popup opens.
  made.button.Instead([&cave] { cave.Get<FarmHeroDisplay>().GetCurrentFarmID(); });
  made.button.Then(Opens("HeroUpgrade"));
  place.Get<ShowHeroLevel>().start_hero_level = made.level;
  place.Get<ShowHeroLevel>().UpgradeSign = made.sign;
}

}  // namespace

void BuildHeroUpgrade(Scene& scene) {
  const Window window = Popup(scene, "HeroUpgrade", "", 1156);
  Node& panel = window.panel;
  HeroAttributes& hero = window.screen.AddThe<HeroAttributes>();
  hero.hero_level = window.title;
  BuildBanner(panel, hero);

  const MilestoneBox milestone = Milestone(panel, panel.Top() - 440);
  hero.sliderCurrentLvlBar = milestone.current;
  hero.sliderNextLvlBar = milestone.next;
  hero.hero_next_reward_level = milestone.level;
  hero.level_reward_amount_text = milestone.reward;
  hero.itemSpawner = milestone.gems;

  float y = panel.Top() - 548;
  const auto line = [&](const char* icon, const char* key, Ref<Text>& value, Ref<Text>& gain) {
    // The row takes the current y, and std::exchange leaves y 92 lower for the next call. If
    // panel.Top() is 578, the rows stand at 30, -62, -154 and -246, in the order of the calls
    // below.
    const StatLabels labels = StatRow(panel, icon, Key(key), std::exchange(y, y - 92));
    value = labels.value;
    gain = labels.gain;
  };
  line("icons/skull", "heroTotalDamage", hero.hero_total_damage, hero.hero_next_total_damage);
  line("icons/sword", "heroHitDamage", hero.hero_damage, hero.hero_next_damage);
  line("icons/clock", "heroAttackSpeed", hero.hero_attack_speed, hero.hero_next_attack_speed);
  line("icons/multiplier", "heroMultiplier", hero.hero_multiplier, hero.hero_next_multiplier);

  // The amount arrives as text, "1", "10", "100" or "Max", so ProveUpgradeCosts has to accept the
  // word as well as numbers.
  hero.max_level_upgrade_text = AmountTabs(panel, panel.Bottom() + 222, "ProveUpgradeCosts",
                                           [&hero](std::string amount) { hero.ProveUpgradeCosts(std::move(amount)); });
  const UpgradeParts upgrade = UpgradeButton(panel, "UpgradeHeroLvl", [&hero] { hero.UpgradeHeroLvl(); });
  hero.btnHeroUpgrade = upgrade.button;
  hero.hero_upgrade_costs = upgrade.price;
  hero.overviewUpgrdSign = upgrade.sign;

  // This covers the caves present now; one added later would need its own call.
  for (Node& cave : The<PlayerStats>()->Farms->Children()) BuildCaveButton(cave);
}
