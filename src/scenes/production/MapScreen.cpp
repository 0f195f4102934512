/*
 * Builds the map: a land that scrolls and zooms, with four buildings, the main areas and their
 * events. What changes during play is stored in MapManager, or in PlayerStats for the locks of
 * buildings. A tap on an area hides the map and calls ClearAreaFarms, and if the area is a new
 * one, a short loading screen plays on top. That loading screen is built once and shared by the
 * areas.
 */
#include "heroes/HeroFunctions.h"
#include "platform/figures/Motion.h"
#include "production/FigureClips.h"
#include "production/MapManager.h"
#include "scenes/MainScreen.h"
#include "scenes/Screens.h"
#include "shop/effects/UIZoomImage.h"
#include "state/Formulas.h"
#include "state/PauseUpdateScript.h"
#include "state/PlayerStats.h"

namespace {

using namespace kit;

// Covers the moment of an area switch, and names the area that has been reached.
Node& BuildLoadingScreen(Scene& scene) {
  constexpr float kSeconds = 0.5f;
  // A child of the canvas and not of the map, so it can still show after the map has been hidden.
  Node& curtain = Box(scene.canvas(), "kit/backdrop", {}, scene.canvas().size).Hide();
  curtain.layer = Screen::kFixedLayer + 1;
  curtain.Add<Blocker>();
  curtain.Add<PauseUpdateScript>();
  Rays(curtain, {0, 160}, 760, Color::Hex(0xffe066, 0.5f));
  Image& emblem = Art(curtain, "", {0, 160}, {300, 280});
  Text& name = Label(Box(curtain, "kit/ribbon", {0, -40}, {560, 110}), "", {0, 13}, {416, 60}, Bold(42));
  Slider& bar = Bar(curtain, {0, -280}, {520, 44}, "kit/bar-gold");
  Node& porter = curtain.AddChild("porter", {0, -260});
  porter.Add<Figure>("porter/empty", PorterClips());
  // The captured names are references to parts of the node tree, so the function may run long
  // after this call has returned. A plain local variable captured in the same way would dangle.
  curtain.Add<Motion>(
      [&](Node& node, float seconds) {
        // Set up at the start of the motion, not when built, because the area differs from one
        // showing to the next. The exact comparison counts on Motion making a call with 0.
        if (seconds == 0) {
          const std::string area = std::to_string(GameState::gvAreaNumber);
          emblem.SetPicture("map/area-" + area);
          name.Set(Key("mapArea" + area));
          porter.Get<Figure>().SetInteger("State", kWalk);
        }
        const float share = seconds / kSeconds;
        // Bar and porter arrive when share is 0.8, after 0.4 seconds. The fade starts at that same
        // moment: 5 * (1 - 0.8) is 1, and at a share of 0.9 alpha is 0.5.
        bar.SetValue(1.25f * share);
        porter.position.x = Lerp(-230.f, 230.f, 1.25f * share);
        node.alpha = std::min(1.f, 5 * (1 - share));
      },
      kSeconds);
  return curtain;
}

void AddFog(Node& parent, Vec2 at, Vec2 size) {
  Node& fog = Art(parent, "map/fog", at, size).node();
  fog.alpha = 0.6f;
  // The phase comes from the height of the parent on the canvas, read once at building, so that
  // patches at different heights do not drift in step.
  fog.Add<Sway>([phase = parent.ToCanvas().origin.y](float seconds) {
    return Transform::Of({6 * std::sin(0.8f * seconds + phase), 0});
  });
}

Image& NameSign(Node& parent, const std::string& key, Vec2 at, float width) {
  Node& sign = Box(parent, ButtonFace(Wood), at, {width, 52});
  Label(sign, Key(key), {0, 4}, {width - 18, 34}, Bold(24));
  return sign.Get<Image>();
}

void BuildArea(Node& land, MapManager& map, int area, Node& loadingScreen) {
  // Both tables are indexed by area - 1 and have five places, so kMainAreas may not exceed 5
  // without new entries in each.
  constexpr Vec2 kAreaPlaces[] = {{-215, 457}, {215, 452}, {-235, -98}, {235, -123}, {-35, -423}};
  constexpr Vec2 kEventPlaces[] = {{-25, 522}, {280, 177}, {-275, -358}, {280, -378}, {160, -508}};
  const int i = area - 1;
  const std::string number = std::to_string(area);
  Node& place = land.AddChild("area", kAreaPlaces[i]);
  map.DLShining[i] = Rays(place, {}, 290, kPaper).node();
  map.BtnArea[i] = Touchable(place, "ClearAreaFarms:" + number, {}, {208, 220}, [&map, &loadingScreen, area] {
    map.node().Hide();
    // Worked out before ClearAreaFarms, which may change the current area; a comparison made
    // afterwards could miss the journey.
    const bool isJourney = area != GameState::gvAreaNumber;
    The<HeroFunctions>()->ClearAreaFarms(area);
    loadingScreen.SetActive(isJourney);
  });
  map.BtnArea[i]->greysOut = false;
  Art(map.BtnArea[i]->node(), "map/area-" + number);

  Node& locked = place.AddChild("locked");
  map.LockedViewArea[i] = locked;
  AddFog(locked, {0, -14}, {224, 168});
  Icon(locked, "icons/lock", {0, -8}, 60);
  map.AreaBanner[i] = NameSign(place, "mapArea" + number, {0, -84}, 208);
  // A child of the locked view, so the price goes when the lock goes.
  const PricedButton buy = PriceButton(locked, "UnlockArea:" + number, "", "icons/gold", {0, -148}, {200, 76}, Golden,
                                       [&map, area] { map.UnlockArea(area); });
  // Amounts are cut, not rounded, and a price of 2.4 is a hair less in binary.
  buy.price.Set(Formulas::FormatNumbers(MapManager::AreaCosts(area) * (1 + 1e-12)));
  map.BtnBuyArea[i] = buy.button;

  const AmountPill earned = Pill(place, "icons/gold-pile", {0, -134}, {190, 48});
  map.CashViewArea[i] = earned.node;
  map.CashTxtArea[i] = earned.amount;
  map.HereSign[i] = Art(place, "map/pin", {-66, 70}).node();
  // The absolute value makes a hop: the pin moves between 0 and 8 above its place and never below
  // it.
  map.HereSign[i]->Add<Sway>([](float seconds) { return Transform::Of({0, 8 * std::abs(std::sin(3 * seconds))}); });

  // Placed on the land and not in the area's node, so its position is in land coordinates and
  // hiding the area's parts leaves it alone.
  map.EventSite[i] = Touchable(land, "OpenEvent", kEventPlaces[i], {112, 112}, Opens("Event"));
  Art(map.EventSite[i]->node(), "map/event-" + number);
}

// Its lock lies over its button and says what opens it.
Node& BuildBuilding(Node& land, const char* picture, const std::string& screen, const std::string& key, Vec2 at,
                    Ref<Node>& lock) {
  // The touch area lies 16 lower than the given point and the picture is raised by 16 again, so
  // the picture keeps its place while the name sign falls within reach. Both the touch area (212 /
  // 2) and the sign (80 + 52 / 2) end 106 below the button's centre.
  Node& button = Touchable(land, "Open" + screen, at - Vec2{0, 16}, {184, 212}, Opens(screen)).node();
  Art(button, picture, {0, 16});
  NameSign(button, key, {0, -80}, 184);
  // Added after the button, with the same place and size, so that its Blocker takes the touches
  // meant for the button while the lock is shown.
  lock = land.AddChild("lock", button.position, button.size).Add<Blocker>().node();
  AddFog(*lock, {0, 26}, {200, 150});
  Label(Box(*lock, "kit/inset-dark", {0, -22}, {184, 64}), Key(key + "Locked"), {}, {170, 56}, Gold(21));
  Icon(*lock, "icons/lock", {0, 36}, 52);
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
  // Fills the height of tall screens. With the land 1734 high, a screen of 2601 gives a scale of
  // 1.5, while a screen shorter than the land keeps 1 and scrolls.
  land.scale = Vec2{1, 1} * std::max(1.f, window.screen.size.y / land.size.y);
  land.Add<Image>("map/land");
  UIZoomImage& zoom = land.Add<UIZoomImage>();
  zoom.zoomSpeed = 0.14f;
  zoom.maxZoom = 2;
  view.CentreOn(land);

  BuildBuilding(land, "map/barrack", "Training", "mapBarrack", {-230, 167}, stats.LockedBarrack);
  stats.CastleActionSign =
      Badge(BuildBuilding(land, "map/castle", "Castle", "mapCastle", {-5, 292}, stats.LockedCastle), {64, 76});
  BuildBuilding(land, "map/library", "Library", "mapLibrary", {100, 72}, stats.LockedLibrary);
  BuildBuilding(land, "map/tower", "ResetTower", "mapTower", {-15, -143}, stats.LockedResetTower);
  // Comes before the areas, as their buttons keep a reference to it.
  Node& loadingScreen = BuildLoadingScreen(scene);
  for (int area = 1; area <= kMainAreas; ++area) BuildArea(land, map, area, loadingScreen);
}
