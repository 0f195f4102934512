/*
 * Builds the ground level of the main screen: the elevator's head with its store, the bank with
 * its porters, the level buttons and the places for two managers. It completes the
 * ElevatorController that BuildShaft has created, so it must run after that. Signs and level texts
 * go to PlayerStats, from which the upgrade popups take their signs.
 */
#include "platform/figures/Motion.h"
#include "production/BankController.h"
#include "production/ElevatorController.h"
#include "production/FigureClips.h"
#include "production/GoldHeap.h"
#include "production/LoadingBar.h"
#include "scenes/MainScreen.h"
#include "scenes/kit/GameWidgets.h"
#include "scenes/production/Production.h"
#include "shop/ItemSpawner.h"
#include "state/PlayerStats.h"

namespace {

using namespace kit;

constexpr float kGround = -140, kTopsoil = -190;

void BuildElevatorHead(MainScreen& main, PlayerStats& stats) {
  Node& surface = *main.surface;
  // Centred half its height above kGround, so its foot stands on the ground. The touch area below
  // follows the same rule, with 120 and 240.
  stats.mainElvtrBase = Box(surface, "", {-320, kGround + 165}, {200, 330}).Get<Image>();
  ElevatorController& controller = *The<ElevatorController>();
  // The angle follows the car's height and not the time, so the wheel stops and turns back with
  // the car. A car at -100 gives -130 degrees, and fmod keeps the angle within one turn.
  Art(surface, "world/props/wheel", {-325, kGround + 132}).node().Add<Sway>([&car = controller.node()](float) {
    return Transform::Of({}, {1, 1}, std::fmod(car.position.y * 1.3f, 360.f));
  });
  main.elevatorBase = Touchable(surface, "OpenElevator", {-325, kGround + 120}, {140, 240}, Opens("Elevator"));

  Node& bin = surface.AddChild("bin", {-210, kGround});
  // Added before the bin, whose picture then covers the lower part of the heap.
  controller.storedHeap = bin.AddChild("heap", {0, 76}, {90, 60}).Add<GoldHeap>();
  Art(bin, "world/props/bin", {0, 26});
  controller.storedElevatorCash_text = Label(bin, "0", {0, 22}, {84, 30}, Gold(23));
  controller.TopLoadingBar = Bar(surface, {-325, kGround + 16}, {96, 16}).node().Hide().Add<ElevatorLoadingBar>();
}

void BuildBankAndPorters(MainScreen& main, PlayerStats& stats) {
  Node& surface = *main.surface;
  main.bankBase = Touchable(surface, "OpenBank", {294, kGround + 87}, {210, 185}, Opens("Bank"));
  stats.bankObject = Art(main.bankBase->node(), "world/props/bank").node();
  // One spawner serves the three porters.
  ItemSpawner& coins = Spawner(surface, "icons/gold", {294, kGround + 56}, {-420, 350});

  Node& way = surface.AddChild("porters", {36, kGround - 2});
  way.scale = {0.86f, 0.86f};
  stats.Transporters = way;
  // Three porters, 115 apart, are made hidden at the start.
  for (const float startX : {170.f, 55.f, -60.f}) {
    Node& porter = way.AddChild("porter", {startX, 0}).Hide();
    BankController& controller = porter.Add<BankController>();
    Node& body = porter.AddChild("size");
    // Undoes the scale of the row for the figure alone: 0.86 * 1.15 is about 0.99. The amount and
    // the loading bar hang from the porter itself and stay at 0.86.
    body.scale = {1.15f, 1.15f};
    controller.figure = body.AddChild("figure").Add<Figure>("porter/empty", PorterClips());
    controller.transporterCashAmount_text = Label(porter, "", {0, 124}, {120, 32}, Gold(26));
    controller.loadingBar = Bar(porter, {0, 4}, {96, 18}).node().Hide().Add<TransporterLoadingBar>();
    controller.itemSpawner = coins;
  }
}

// Fills level and sign for the caller, so the same code serves the fields of the elevator and the
// bank.
Button& SurfaceLevel(Node& surface, const char* screen, float x, Ref<Text>& level, Ref<Node>& sign) {
  const LevelParts made = LevelButton(surface, screen, {x, kTopsoil}, {132, 88});
  level = made.level;
  sign = made.sign;
  return made.button;
}

}  // namespace

void BuildSurface(MainScreen& main) {
  PlayerStats& stats = *The<PlayerStats>();
  Node& surface = *main.surface;
  // Takes the picture of the surface node itself, which must have one by now.
  stats.mainBG = surface.Get<Image>();
  BuildElevatorHead(main, stats);
  BuildBankAndPorters(main, stats);
  main.elevatorLevel = SurfaceLevel(surface, "Elevator", -324, stats.elevator_level, stats.ElvtrUpgradeSign);
  main.bankLevel = SurfaceLevel(surface, "Bank", 324, stats.bank_level, stats.BankUpgradeSign);
  // Empty nodes, placed as mirror images on both sides of the middle, to be filled elsewhere.
  main.elevatorManager = surface.AddChild("elevator manager", {-155, kTopsoil}, {190, 92});
  main.bankManager = surface.AddChild("bank manager", {155, kTopsoil}, {190, 92});
}
