/*
 * Builds the underground part of the main screen: rock, path, elevator, the column of caves, the
 * gates and the buttons that buy more. Caves and gate pictures are made in advance and caves start
 * hidden, so later code shows and fills nodes and need not create them. References go to
 * PlayerStats, to each cave's FarmHeroDisplay and to the ElevatorController. BuildSurface fetches
 * that controller, so BuildShaft has to run before it.
 */
#include "heroes/ShowHeroLevel.h"
#include "managers/HeroEffect.h"
#include "managers/HeroEffectTimer.h"
#include "platform/figures/Motion.h"
#include "platform/figures/Particles.h"
#include "production/DemolishTimer.h"
#include "production/ElevatorController.h"
#include "production/FarmAttributes.h"
#include "production/FarmHeroDisplay.h"
#include "production/FarmIncome.h"
#include "production/FarmList.h"
#include "production/GoldHeap.h"
#include "production/Health.h"
#include "production/Healthbar.h"
#include "production/LoadingBar.h"
#include "production/SpawnEnemy.h"
#include "scenes/MainScreen.h"
#include "scenes/kit/GameWidgets.h"
#include "scenes/production/Production.h"
#include "state/PlayerStats.h"

namespace {

using namespace kit;

constexpr float kShaftX = -325;

// Caves count from 1 and go downwards from the shaft's origin: cave 1 lies half a spacing below
// it, cave 2 one and a half. Number 0 gives the place half a spacing above, where the elevator
// waits.
float MiddleOfCave(int number) { return kCaveSpacing / 2 - number * kCaveSpacing; }

void BuildHeroStand(Node& cave, FarmHeroDisplay& display) {
  Node& stand = cave.AddChild("stand", {-130, -84});
  display.ShowFarmHero = stand;
  display.heroEffect = stand.Add<HeroEffect>();
  Touchable(stand, "OpenCaveHeroes", {24, 86}, {216, 190});
  Node& sign = Art(stand, "world/props/sign", {30, 68}).node();
  Icon(Icon(sign, "kit/round-green", {-52, 11}, 54).node(), "icons/plus", {0, 1}, 32);
  Label(sign, Key("caveAddHero"), {31, 13}, {106, 60}, Bold(34)).node().rotation = 2;
}

void BuildSpawnPoints(Node& cave, FarmHeroDisplay& display) {
  // Where each monster comes to stand, in a front and a back row; its spawn point is 80 to the right of that.
  constexpr Vec2 kPlaces[] = {{84, -88}, {172, -88}, {4, -88}, {132, -60}, {44, -60}};
  Node& spawns = cave.AddChild("spawns");
  display.EnemySpawns = spawns;
  for (const Vec2 place : kPlaces) {
    Node& point = spawns.AddChild("spawn", place + Vec2{80, 0}).Hide();
    // The front row at -88 gets layer 1 and the back row at -60 gets layer 0, so monsters in front
    // are drawn over those behind.
    point.layer = place.y < -70;
    // The index is the point's place among the children of spawns, 0 to 4. Another child added
    // before the points would shift it.
    SpawnEnemy& spawn = point.Add<SpawnEnemy>(point.Index());

    Node& life = point.AddChild("health").Hide();
    life.layer = 1;
    Health& health = life.Add<Health>();
    Slider& slider = Bar(life, {}, {56, 13}, "kit/bar-red");
    Healthbar& bar = slider.node().Add<Healthbar>();
    health.HitEffect = life.AddChild("hit", {-22, 50})
                           .Add<Particles>("fx/hit", Burst{.count = 3, .seconds = 0.22f, .speed = 90, .size = 44});
    health.DeathEffect =
        life.AddChild("death", {12, 34})
            .Add<Particles>(
                "fx/puff",
                Burst{.count = 6, .seconds = 0.45f, .speed = 140, .gravity = -120, .size = 26, .growth = 0.6f});
    // Health, Healthbar and SpawnEnemy refer to one another, so they are linked here, once they
    // exist.
    health.cave = display;
    health.healthbar = bar;
    bar.slider_health = slider;
    bar.healthScript = health;
    bar.spawnEnemy = spawn;
    spawn.health = health;
  }
}

// The order of the children is a contract: BuildCaveSkills fetches the stand, the skill node and
// the decor through CaveChild. A child added or moved among them shifts those that follow, so
// CaveChild has to change with it.
void BuildCave(Node& caves, int number) {
  Node& cave = Box(caves, "", {75, MiddleOfCave(number)}, {650, kCaveSpacing}).Hide();
  cave.name = "cave " + std::to_string(number);
  FarmHeroDisplay& display = cave.Add<FarmHeroDisplay>();

  // The children, in the order of CaveChild.
  BuildHeroStand(cave, display);
  BuildSpawnPoints(cave, display);

  Node& store = cave.AddChild("store", {-277, -96});
  FarmIncome& income = store.Add<FarmIncome>();
  income.heap = store.AddChild("heap", {0, 44}, {90, 60}).Add<GoldHeap>();
  income.farmIncome_text = Plate(store, "", {2, 0}, {96, 36}, Gold(22));

  // Left empty here; BuildCaveSkills puts the round button in it.
  cave.AddChild("skill", {270, 62}, {88, 88});
  display.heroEffectTimerScript = cave.AddChild("skill timer", {270, 62}).Hide().Add<HeroEffectTimer>();

  // The first action picks the cave whose figures are to be shown, then the popup opens. The
  // number is captured by value, since the parameter does not outlive this call.
  Node& disc =
      Touchable(cave, "OpenCaveInfo", {-281, 62}, {88, 88}, [number] { The<PlayerStats>()->ShowFarmStats(number); })
          .Then(Opens("CaveInfo"))
          .node();
  Art(disc, "world/props/number");
  // Two digits get a smaller size to fit the width of 52.
  Label(disc, std::to_string(number), {0, 1}, {52, 44}, Bold(number < 10 ? 38 : 32));
  Art(disc, "kit/badge-info", {24, -22});

  cave.AddChild("attributes").Add<FarmAttributes>();

  Node& decor = Box(cave, "", {}, cave.size);
  // The decor comes late because of the children's order, and the layer puts it behind them all
  // the same.
  decor.layer = -1;
  Node& flame = decor.AddChild("flame", {-220, 25});
  flame.Add<Sway>([number](float seconds) {
    // The sum of two sines of unlike speed stays between -2 and 2 and repeats less plainly than
    // one would. Height thus runs from 0.86 to 1.14 while width goes the other way, from 1.08 to
    // 0.92. The cave's number shifts the phase, so neighbouring flames differ.
    const float flicker = std::sin(9 * seconds + number) + std::sin(14.3f * seconds);
    return Transform::Of({}, {1 - 0.04f * flicker, 1 + 0.07f * flicker}, 4 * std::sin(5 * seconds + 2 * number));
  });
  // Raised by 20, so the flame turns and stretches about a point below its middle.
  Art(flame, "fx/flame", {0, 20});

  display.UpgradeHero = cave.AddChild("hero level", {270, -44}, {96, 92}).Hide();
  display.UpgradeHero->Add<ShowHeroLevel>();

  // Makes a hidden floor edge at the bottom of the cave, with one picture under the cave and one
  // under the shaft.
  const auto ledge = [&cave](const char* name) -> Node& {
    Node& piece = cave.AddChild(name, {0, cave.Bottom()}).Hide();
    Art(piece, "world/props/cave-end", {0, -20});
    Art(piece, "world/props/shaft-end", {-400, -10});
    return piece;
  };
  ledge("end");
  // A cave before a gate has a second ledge where the others have a pointer, so what follows the
  // end ledge depends on the number.
  if (IsBeforeGate(number)) {
    ledge("gate ledge");
  } else {
    Pointer(cave, {-100, 22}, -25);
  }
}

void BuildElevator(Node& shaft, PlayerStats& stats) {
  stats.Elevator = shaft.AddChild("elevator", {kShaftX, MiddleOfCave(0) - 22}).Hide();
  Node& car = stats.Elevator->AddChild("car");
  ElevatorController& controller = car.AddThe<ElevatorController>();
  // As long as all caves of an area together, so the rope still reaches up when the car is at the
  // lowest cave. Adding half the length to 68 keeps its lower end 68 above the car's centre,
  // whatever the length.
  constexpr float kRope = kCavesPerArea * kCaveSpacing;
  Art(car, "world/props/rope", {0, 68 + kRope / 2}, {8, kRope}).mode = Image::kTile;
  // Added before the car's picture, so that the car is drawn over the gold.
  controller.carHeap = car.AddChild("heap", {0, 2}, {76, 51}).Add<GoldHeap>();
  Art(car, "world/props/car");
  controller.elevatorCashAmount_text = Label(car, "", {0, -46}, {88, 30}, Gold(23));
  controller.CaveLoadingBar = Bar(car, {0, -84}, {96, 16}).node().Hide().Add<ElevatorLoadingBar>();
}

void BuildPurchases(Node& list, PlayerStats& stats) {
  // Holds the word between the buttons as well as the gold button, so hiding this one node leaves
  // the gem button standing alone.
  Node& withGold = list.AddChild("with gold");
  Label(withGold, Key("newCaveOr"), {0, 52}, {84, 40}, Bold(26).In(kLilac));
  // At x of -196 and 196 with a width of 296, the buttons' inner edges lie at -48 and 48. That
  // leaves 96 for the word between them, which is 84 wide.
  const auto newCave = [](Node& parent, const char* name, const char* currency, float x, Hue hue, Action buy) {
    const PricedButton made =
        PriceButton(parent, name, Key("newCave"), currency, {x, 50}, {296, 96}, hue, std::move(buy));
    FollowingSide(made.icon);
    return made;
  };
  const PricedButton gold =
      newCave(withGold, "NewFarmWithCash", "icons/gold", -196, Golden, [&stats] { stats.NewFarmWithCash(); });
  const PricedButton gems =
      newCave(list, "NewFarmWithSuperCash", "icons/gem", 196, Purple, [&stats] { stats.NewFarmWithSuperCash(); });
  stats.NewFarmCashBtn = withGold;
  stats.btnNewFarmWithCash = gold.button;
  stats.new_farm_costs = gold.price;
  stats.FarmBtnArrowCash = Pointer(gold.button.node(), {110, -20}, 200);
  stats.NewFarmSuperCashBtn = gems.button.node();
  stats.btnNewFarmWithSuperCash = gems.button;
  stats.new_farm_costs_super_cash = gems.price;
  stats.FarmBtnArrowGems = Pointer(gems.button.node(), {110, -20}, 200);

  // Each state of a gate has its picture, which comes and goes with its buttons.
  constexpr float kButtonY = -74;
  stats.DemolishBtn = Art(list, "world/props/gate").node().Hide();
  const PricedButton demolish = PriceButton(*stats.DemolishBtn, "DemolishFarmLock", Key("gateDemolish"), "icons/gold",
                                            {0, kButtonY}, {320, 92}, Golden, [&stats] { stats.DemolishFarmLock(); });
  FollowingSide(demolish.icon);
  stats.btnDemolish = demolish.button;
  stats.demolish_costs = demolish.price;

  Node& cracked = Art(list, "world/props/gate-cracked").node().Hide();
  stats.DemolishSuperCashBtn = cracked;
  cracked.Add<DemolishTimer>().demolishCountdown_text = Pill(cracked, "icons/clock", {0, 76}, {210, 58}).amount;
  const PricedButton skip =
      PriceButton(cracked, "DemolishSuperCashFarmLock", Key("gateSkip"), "icons/gem", {150, kButtonY}, {280, 92},
                  Purple, [&stats] { stats.DemolishSuperCashFarmLock(); });
  FollowingSide(skip.icon);
  stats.btnDemolishSuperCash = skip.button;
  stats.demolish_superCashCosts = skip.price;
  // Belongs to the list and not to the cracked gate, so it has to be shown and hidden on its own.
  // It fills the left half beside the gem button, with 20 between the two.
  stats.DemolishVideoBtn =
      VideoButton(list, 4, Key("gateSkip"), {-150, kButtonY}, {280, 92}, Green).button.node().Hide();

  stats.UnlockFarmLockBtn = Art(list, "world/props/gate-open").node().Hide();
  TextButton(*stats.UnlockFarmLockBtn, "UnlockFarmLock", Key("gateUnlock"), {0, kButtonY}, {320, 92}, Green,
             [&stats] { stats.UnlockFarmLock(); });
}

}  // namespace

void BuildShaft(MainScreen& main) {
  PlayerStats& stats = *The<PlayerStats>();
  Node& shaft = *main.shaft;
  // Rock and path start with no picture and no height; FarmList receives both nodes below.
  stats.mainRock = shaft.AddChild("rock", {}, {800, 0}).Add<Image>("", Image::kTile);
  stats.mainPath = shaft.AddChild("path", {kShaftX, 0}, {150, 0}).Add<Image>("", Image::kTile);
  BuildElevator(shaft, stats);

  stats.Farms = shaft.AddChild("caves");
  for (int number = 1; number <= kCavesPerArea; ++number) BuildCave(*stats.Farms, number);
  for (int gate = 0; gate < kLockGates; ++gate) {
    // The gates are five places apart: gate 0 is at MiddleOfCave(5) and gate 1 at
    // MiddleOfCave(10).
    stats.permanentFarmLock[gate] = Art(shaft, "world/props/gate", {0, MiddleOfCave(5 * gate + 5)}).node();
  }

  // The buttons start at the place of the first cave. FarmList sits on their own node, which lets
  // it move them as one.
  FarmList& list = shaft.AddChild("purchases", {0, MiddleOfCave(1)}).AddThe<FarmList>();
  list.shaft = stats.mainPath->node();
  list.rock = stats.mainRock->node();
  BuildPurchases(list.node(), stats);
}
