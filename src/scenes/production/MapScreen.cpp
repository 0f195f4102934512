#include "heroes/HeroFunctions.h"
#include "platform/figures/Motion.h"
#include "production/MapManager.h"
#include "scenes/MainScreen.h"
#include "scenes/Screens.h"
#include "shop/effects/UIZoomImage.h"
#include "state/Formulas.h"
#include "state/PauseUpdateScript.h"
#include "state/PlayerStats.h"

namespace {

using namespace kit;

// Covers the moment of an area switch.
Node& BuildLoadingScreen(Scene& scene) {
  Node& curtain = Box(scene.canvas(), "kit/backdrop", {}, scene.canvas().size).Hide();
  curtain.layer = Screen::kFixedLayer + 1;
  curtain.Add<Blocker>();
  curtain.Add<PauseUpdateScript>();
  curtain.Add<Motion>([](Node& node, float seconds) { node.alpha = std::min(1.f, (0.5f - seconds) * 4); }, 0.5f);
  Art(curtain, "start/logo");
  return curtain;
}

void BuildArea(Node& land, MapManager& map, int area, Node& loadingScreen) {
  constexpr Vec2 kAreaPlaces[] = {{-215, 457}, {215, 452}, {-235, -98}, {235, -123}, {-35, -423}};
  constexpr Vec2 kEventPlaces[] = {{-25, 522}, {280, 177}, {-275, -358}, {280, -378}, {160, -508}};
  const int i = area - 1;
  const std::string number = std::to_string(area);
  Node& place = land.AddChild("area", kAreaPlaces[i]);
  map.DLShining[i] = Rays(place, {}, 290, kPaper).node();
  map.BtnArea[i] = Touchable(place, "ClearAreaFarms:" + number, {}, {180, 168}, [&map, &loadingScreen, area] {
    map.node().Hide();
    loadingScreen.SetActive(area != GameState::gvAreaNumber);
    The<HeroFunctions>()->ClearAreaFarms(area);
  });
  map.BtnArea[i]->greysOut = false;
  Art(map.BtnArea[i]->node(), "map/area-" + number);

  Node& locked = place.AddChild("locked");
  map.LockedViewArea[i] = locked;
  Art(locked, "map/fog", {0, -14}).node().alpha = 0.6f;
  Icon(locked, "icons/lock", {0, -8}, 60);
  Plate(place, Key("mapArea" + number), {0, -84}, {200, 42}, Bold(23));
  const PricedButton buy = PriceButton(locked, "UnlockArea:" + number, "", "icons/gold", {0, -144}, {200, 76}, Golden,
                                       [&map, area] { map.UnlockArea(area); });
  buy.price.Set(Formulas::FormatNumbers(MapManager::AreaCosts(area) * (1 + 1e-12)));
  map.BtnBuyArea[i] = buy.button;

  const AmountPill earned = Pill(place, "icons/gold-pile", {0, -130}, {190, 48});
  map.CashViewArea[i] = earned.node;
  map.CashTxtArea[i] = earned.amount;
  map.HereSign[i] = Art(place, "map/pin", {-66, 70}).node();
  map.HereSign[i]->Add<Sway>([](float seconds) { return Transform::Of({0, 8 * std::abs(std::sin(3 * seconds))}); });

  map.EventSite[i] = Touchable(land, "OpenEvent", kEventPlaces[i], {112, 112}, Opens("Event"));
  Art(map.EventSite[i]->node(), "map/event-" + number);
}

// Its lock lies over its button and says what opens it.
Node& BuildBuilding(Node& land, const char* picture, const std::string& screen, const std::string& key, Vec2 at,
                    Ref<Node>& lock) {
  Node& button = Touchable(land, "Open" + screen, at, {180, 180}, Opens(screen)).node();
  Art(button, picture);
  Plate(button, Key(key), {0, -92}, {180, 42}, Bold(23));
  lock = land.AddChild("lock", at, {184, 184}).Add<Blocker>().node();
  Art(*lock, "map/fog", {0, -4}, {200, 150}).node().alpha = 0.6f;
  Icon(*lock, "icons/lock", {0, 30}, 52);
  Label(*lock, Key(key + "Locked"), {0, -34}, {200, 64}, Gold(22));
  return button;
}

}  // namespace

void BuildMap(Scene& scene) {
  PlayerStats& stats = *The<PlayerStats>();
  const Window window = FullScreen(scene, "Map", Key("navMap"), "");
  window.screen.Add<Shade>(Color::Hex(0x35aae8));
  MapManager& map = window.screen.AddThe<MapManager>();

  ScrollView& view = Scroller(window.screen, {}, window.screen.size, {800, 1734});
  view.node().layer = -1;
  view.horizontal = true;
  Node& land = view.content();
  land.scale = Vec2{1, 1} * std::max(1.f, window.screen.size.y / land.size.y);
  land.Add<Image>("map/land");
  UIZoomImage& zoom = land.Add<UIZoomImage>();
  zoom.zoomSpeed = 0.14f;
  zoom.maxZoom = 2;
  view.CentreOn(land);

  BuildBuilding(land, "map/barrack", "Training", "mapBarrack", {-230, 167}, stats.LockedBarrack);
  stats.CastleActionSign =
      Badge(BuildBuilding(land, "map/castle", "Castle", "mapCastle", {-5, 292}, stats.LockedCastle), {64, 60});
  BuildBuilding(land, "map/library", "Library", "mapLibrary", {100, 72}, stats.LockedLibrary);
  BuildBuilding(land, "map/tower", "ResetTower", "mapTower", {-15, -143}, stats.LockedResetTower);
  Node& loadingScreen = BuildLoadingScreen(scene);
  for (int area = 1; area <= kMainAreas; ++area) BuildArea(land, map, area, loadingScreen);
}
