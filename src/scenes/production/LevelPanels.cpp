/*
 * Builds the upgrade popups of the elevator and the bank on one shared layout. Each builder adds
 * its own attributes component, then FillPanel draws the parts and stores them in that component
 * through its LevelPanel base. The upgrade signs are copied from PlayerStats, where BuildSurface
 * puts them, so the surface has to be built first.
 */
#include "production/BankAttributes.h"
#include "production/ElevatorAttributes.h"
#include "scenes/Screens.h"
#include "scenes/kit/GameWidgets.h"
#include "shop/ItemSpawner.h"
#include "state/PlayerStats.h"

namespace {

using namespace kit;

// Ties a line on screen to the Stat it fills. The reference lets FillPanel write into the
// component even though it sees the line as const.
struct StatLine {
  LevelPanel::Stat& stat;
  const char* icon;
  const char* key;
};

// Heights are measured from the panel's top for the banner, milestone and stats, and from its
// bottom for the tabs, so a taller panel gains its room between the stats and the tabs.
void FillPanel(const Window& window, LevelPanel& level, const char* building, const char* aboutKey,
               std::initializer_list<StatLine> lines, const char* operation, Action buy) {
  Node& panel = window.panel;
  level.level = window.title;

  Node& banner = Art(panel, "kit/banner-sky", {0, panel.Top() - 188}).node();
  Art(banner, building, {212, -2}, {184, 196});
  Label(Box(banner, "kit/inset-dark", {-100, 40}, {400, 108}), Key(aboutKey), {}, {370, 92}, Soft(24).In({}));
  level.ManagerToUpgrade = Icon(banner, "", {70, -56}, 100);

  const MilestoneBox milestone = Milestone(panel, panel.Top() - 364);
  level.sliderCurrentLvlBar = milestone.current;
  level.sliderNextLvlBar = milestone.next;
  level.next_reward_level = milestone.level;
  level.level_reward_amount_text = milestone.reward;
  level.itemSpawner = milestone.gems;

  float y = panel.Top() - 472;
  for (const StatLine& line : lines) {
    // The first row lies 472 below the top and each further one 92 lower. The elevator's four rows
    // end at 748 and the bank's five at 840, which is why the bank's popup is 92 taller (1168
    // against 1076). One more line needs another 92.
    const StatLabels labels = StatRow(panel, line.icon, Key(line.key), std::exchange(y, y - 92));
    line.stat.now = labels.value;
    line.stat.gain = labels.gain;
  }

  level.max_level_update_text = AmountTabs(panel, panel.Bottom() + 222, "ProveUpdateCosts",
                                           [&level](std::string amount) { level.ProveUpdateCosts(std::move(amount)); });
  const UpgradeParts upgrade = UpgradeButton(panel, operation, std::move(buy));
  level.btnUpdate = upgrade.button;
  level.update_costs = upgrade.price;
  level.overviewUpgrdSign = upgrade.sign;
}

}  // namespace

void BuildElevatorPanel(Scene& scene) {
  const Window window = Popup(scene, "Elevator", "", 1076);
  auto& elevator = window.screen.AddThe<ElevatorAttributes>();
  elevator.UpgradeSign = The<PlayerStats>()->ElvtrUpgradeSign;
  FillPanel(window, elevator, "world/forest/head", "elevatorAbout",
            {{elevator.total_transportation, "icons/haul", "totalTransport"},
             {elevator.Load, "icons/load", "elevatorLoad"},
             {elevator.movement_speed, "icons/bolt", "elevatorSpeed"},
             {elevator.loading_speed, "icons/hourglass", "loadingSpeed"}},
            "UpdateElevatorLvl", [&elevator] { elevator.UpdateElevatorLvl(); });
  // Finds the banner by its picture's name, so FillPanel must have run, and a new banner picture
  // there needs the new name here.
  Art(window.panel.Child("kit/banner-sky"), "world/props/wheel", {209, -22}, {52, 52});
}

void BuildBankPanel(Scene& scene) {
  const Window window = Popup(scene, "Bank", "", 1168);
  auto& bank = window.screen.AddThe<BankAttributes>();
  bank.UpgradeSign = The<PlayerStats>()->BankUpgradeSign;
  FillPanel(window, bank, "world/props/bank", "bankAbout",
            {{bank.total_transportation, "icons/haul", "bankTransport"},
             {bank.transporters, "icons/porter", "bankPorters"},
             {bank.Load, "icons/load", "bankLoad"},
             {bank.movement_speed, "icons/boots", "bankSpeed"},
             {bank.loading_speed, "icons/hourglass", "loadingSpeed"}},
            "UpdateBankLvl", [&bank] { bank.UpdateBankLvl(); });
}
