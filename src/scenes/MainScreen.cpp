/*
 * Builds the main screen: a scrolling world of surface and shaft, a top and a bottom bar, a group
 * of side buttons and the notice of a failed save. On the way it stores the labels, buttons and
 * nodes in MainScreen and PlayerStats, through which other code reaches them. PlayerStats must
 * exist beforehand, and the surface must be made before BuildSky puts anything on it.
 */
#include "scenes/MainScreen.h"

#include "platform/figures/Motion.h"
#include "platform/ui/Banner.h"
#include "production/CaveLayout.h"
#include "scenes/kit/GameWidgets.h"
#include "scenes/production/Production.h"
#include "shop/effects/Bounce.h"
#include "state/PlayerStats.h"

namespace {

using namespace kit;

constexpr float kTopBarHeight = 90, kBottomBarHeight = 100, kSurfaceHeight = 470, kNoticeHeight = 100;

void OpenShop() { The<PlayerStats>()->OpenShop(); }

void BuildTopBar(Node& root, MainScreen& main, PlayerStats& stats) {
  Node& bar = Art(root, "kit/top-bar", {0, root.Top() - 48}).node();
  bar.Add<Blocker>();
  // Title and amount are references to fields of PlayerStats, so making a pill also connects its
  // texts. Labels are placed by their centre, hence the half widths: in the pill 236 wide the
  // title runs from -54 to 106, which leaves 64 for the icon and 12 at the right.
  const auto pill = [&](const char* icon, float x, float width, float amountWidth, Ref<Text>& title,
                        Ref<Text>& amount) -> Node& {
    Node& box = Box(bar, "kit/pill", {x, 5}, {width, 72});
    Image& picture = Icon(box, icon, {box.Left() + 34, 0}, 48);
    // The string_view makes this compare the characters; two plain pointers would compare
    // addresses. The hourglass alone keeps its picture, the others go to FollowingSide.
    if (icon != std::string_view("icons/hourglass")) FollowingSide(picture);
    title = Label(box, "", {box.Left() + 64 + (width - 76) / 2, 16}, {width - 76, 24}, Soft(19).Left());
    amount = Label(box, "", {box.Left() + 64 + amountWidth / 2, -11}, {amountWidth, 34}, Bold(29).Left().Amount());
    return box;
  };
  main.incomePill = pill("icons/hourglass", -277, 236, 160, stats.title_idlecash_text, stats.idlecash_text);
  main.goldPill = pill("icons/gold", -34, 240, 162, stats.title_cash_text, stats.cash_text);
  main.gemsPill = pill("icons/gem", 203, 224, 112, stats.title_supercash_text, stats.supercash_text);  // Short of "+".
  const auto shopButton = [](Node& box, float x, float width) -> Node& {
    return Touchable(box, "OpenShop", {x, 0}, {width, 80}, OpenShop).node().Hide();
  };
  stats.ShopBtnIdleCash = shopButton(*main.incomePill, main.incomePill->Left() + 34, 72);
  stats.ShopBtnCash = shopButton(*main.goldPill, main.goldPill->Left() + 34, 72);
  stats.ShopBtnSuperCash = shopButton(*main.gemsPill, 0, 224);
  // The amount ends at -112 + 64 + 112 = 64 and the green disc begins at 86 - 17 = 69, so a long
  // number does not run under it.
  Icon(Icon(*stats.ShopBtnSuperCash, "kit/round-green", {86, -8}, 34).node(), "icons/plus", {0, 1}, 20);
  main.settings = Touchable(bar, "OpenSettings", {357, 5}, {84, 88}, Opens("Settings"));
  Icon(main.settings->node(), "icons/cog", {}, 62);
}

// From the top right, four to a row.
void CloseRanks(Node& buttons, float) {
  int place = 0;
  for (Node& button : buttons.Children()) {
    // A hidden button takes no place, so those after it move up.
    if (!button.IsActive()) continue;
    // The fifth active button has place 4, which gives column 0 of row 1: {0, -90}. The order is
    // that in which the buttons were added.
    button.position = {-89.f * (place % 4), -90.f * (place / 4)};
    ++place;
  }
}

void BuildSky(MainScreen& main, PlayerStats& stats) {
  Node& surface = *main.surface;
  main.questPanel = Box(surface, "kit/quest", {-100, surface.Top() - 58}, {272, 96}).Hide();
  stats.ProgressQuests = main.questPanel;

  main.eventTickets =
      Touchable(surface, "OpenEventRewards", {-100, surface.Top() - 138}, {250, 60}, Opens("EventRewards"));
  stats.eventPoints_text = Pill(main.eventTickets->node(), "icons/event-ticket", {}, {250, 52}).amount;

  main.sideButtons = surface.AddChild("side buttons", {353, surface.Top() - 52});
  // The places are worked out by a motion, not once at building, because buttons are shown and
  // hidden during play.
  main.sideButtons->Add<Motion>(CloseRanks);
  const auto opener = [&](const std::string& screen, const char* icon, Hue hue) -> Button& {
    return main.AddSideButton("Open" + screen, icon, hue, Opens(screen)).button;
  };
  main.x100Boost = opener("X100Boost", "", Golden);
  Label(main.x100Boost->node(), "x100", {0, 2}, {70, 40}, Bold(26));
  main.overview = opener("Overview", "icons/overview", Blue);
  main.missions = opener("Missions", "icons/trophy", Purple);
  main.wheel = opener("Wheel", "icons/wheel", Purple);
  main.event = opener("Event", "icons/event", Red);
  stats.MainEventButton = main.event->node().Hide();  // Until area 1 has four caves.
  stats.LockedEventBtn = Icon(main.event->node(), "icons/lock", {24, -24}, 38).node();
  main.dailyReward = opener("DailyReward", "icons/gift", Green);
  stats.dailyRewardBtn = main.dailyReward->node();
  stats.dailyRewardShining = Badge(main.dailyReward->node(), {27, 28});

  stats.mainAreaObjects.emplace_back(main.missions->node());
  stats.eventAreaObjects.insert(stats.eventAreaObjects.end(), {main.wheel->node(), main.eventTickets->node()});
}

void BuildBottomBar(Node& root, MainScreen& main, PlayerStats& stats) {
  Node& bar = Art(root, "kit/bottom-bar", {0, root.Bottom() + 52}).node();
  bar.Add<Blocker>();
  main.bottomBar = bar;
  const auto nav = [&](const std::string& screen, const char* key, const char* picture, float x,
                       Action open = {}) -> Button& {
    // Without an action of its own the button opens the screen it is named after; the shop passes
    // OpenShop instead.
    Button& button = Touchable(bar, "Open" + screen, {x, -5}, {110, 94}, open ? open : Opens(screen));
    Image& shine = Rays(button.node(), {0, 12}, 120);
    shine.SetEnabled(false);
    Node& icon = Icon(button.node(), picture, {0, 11}, 60).node();
    // The name is needed below, where the shop's bounce is looked up by it.
    icon.name = "icon";
    NaviIconBounce& bounce = icon.Add<NaviIconBounce>(24, 11);
    bounce.SetEnabled(false);
    bounce.Shining = shine;
    // The reference holds because the bounce sits on a child of the very button that keeps this
    // action.
    button.Then([&bounce] { bounce.SetStartPosition(); });
    Label(button.node(), Key(key), {0, -31}, {108, 26}, Bold(21));
    return button;
  };
  main.shop = nav("Shop", "navShop", "icons/shop", -342, OpenShop);
  main.items = nav("Items", "navItems", "icons/potion", -232);
  main.summon = nav("Summon", "navSummon", "icons/summon", -122);
  main.cards = nav("Cards", "navCards", "icons/card", 122);
  main.album = nav("Album", "navAlbum", "icons/heroes", 232);
  main.map = nav("Map", "navMap", "icons/map", 342);
  // It shares its place with the map button, so only one of the two may be active. They go into
  // opposite lists of PlayerStats at the end of this function, the map for the main areas and the
  // exit for the event areas.
  main.exitEvent = nav("ExitEvent", "navExit", "icons/exit", 342);

  // It fills the gap in the middle of the bar: it reaches 64 to each side, and the neighbours at
  // 122, each 110 wide, begin at 67.
  main.videoBoost = Touchable(bar, "OpenVideoBoost", {0, 16}, {128, 128}, Opens("VideoBoost"));
  Node& boost = Art(main.videoBoost->node(), "kit/boost-button").node();
  Icon(boost, "icons/bolt", {-22, 14}, 38);
  Label(boost, "x2", {16, 14}, {50, 40}, Bold(34));
  Label(boost, Key("navBoost"), {0, -18}, {84, 26}, Bold(21));

  stats.shopNaviIconBounce = main.shop->node().Child("icon").Get<NaviIconBounce>();
  stats.NewHeroSign = Badge(main.summon->node(), {32, 32});
  stats.btnItemInventory = main.items;
  stats.DisabledItemsImg = Icon(main.items->node(), "icons/lock", {26, 0}, 30).node();
  stats.btnCardInventory = main.cards;
  stats.DisabledCardsImg = Icon(main.cards->node(), "icons/lock", {26, 0}, 30).node();
  stats.returnAreaImages.emplace_back(Icon(main.exitEvent->node(), "", {32, 26}, 34));
  stats.mainAreaObjects.emplace_back(main.map->node());
  stats.eventAreaObjects.emplace_back(main.exitEvent->node());
}

}  // namespace

// The button is made at the origin and CloseRanks moves it to its place. BuildSky must have run,
// as it makes the node that holds the side buttons.
PicturedButton MainScreen::AddSideButton(std::string name, std::string_view icon, Hue hue, Action action) {
  return RoundButton(*sideButtons, std::move(name), icon, {}, hue, std::move(action));
}

void BuildMainScreen(Scene& scene) {
  PlayerStats& stats = *The<PlayerStats>();
  Node& root = Screen::Add(scene, "Main").Show();
  root.layer = -1;
  MainScreen& main = root.AddThe<MainScreen>();

  // The view takes the height between the two bars. The bottom bar is 10 taller than the top one,
  // so the centre of the view lies 5 above that of the screen.
  stats.farmScroll =
      Scroller(root, {0, (kBottomBarHeight - kTopBarHeight) / 2}, {800, root.size.y - kTopBarHeight - kBottomBarHeight},
               {800, kSurfaceHeight + kCavesPerArea * kCaveSpacing + 90});
  Node& world = stats.farmScroll->content();
  // The shaft's origin is the lower edge of the surface, 470 below the top of the world, while the
  // surface is placed by its centre, 235 below it.
  main.shaft = world.AddChild("shaft", {0, world.Top() - kSurfaceHeight});
  main.surface = Box(world, "", {0, world.Top() - kSurfaceHeight / 2}, {800, kSurfaceHeight});
  BuildShaft(main);
  BuildSurface(main);
  BuildSky(main, stats);
  BuildTopBar(root, main, stats);
  BuildBottomBar(root, main, stats);

  // Over every screen, and in no one's way: while it is up, all else is drawn a little smaller below it.
  Node& saveFailed = scene.canvas().AddChild("save failed", {}, {800, kNoticeHeight}).Hide();
  // Two above the fixed layer, to lie over screens that use that layer.
  saveFailed.layer = Screen::kFixedLayer + 2;
  saveFailed.Add<Shade>(kInk);
  const Banner& banner = saveFailed.Add<Banner>(kNoticeHeight);
  // The shrunken picture leaves a strip free at each side. With a scale of 0.9 and a width of 800
  // that is 40 each, centred at 380 to the left and right, from the lower edge of the notice to
  // the bottom of the screen. The strips are children of the notice, so they come and go with it.
  const float strip = root.size.x * (1 - banner.ScaleIn(root.size)) / 2, below = root.size.y - kNoticeHeight;
  for (const float side : {-1.f, 1.f}) {
    saveFailed.AddChild("side", {side * (root.size.x - strip) / 2, -kNoticeHeight / 2 - below / 2}, {strip, below})
        .Add<Shade>(kInk);
  }
  Box(saveFailed, "kit/ribbon", {0, -2}, {790, 90});
  stats.saveFailed_text = Label(saveFailed, Key("saveFailed"), {0, 9}, {600, 50}, Bold(24));
}
