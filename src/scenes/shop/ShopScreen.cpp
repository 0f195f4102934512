/*
 * Builds the main shop and the event shop, each a scrolling list of banners and shelves, and the
 * side buttons that lead to two bundles. Pressing a banner or most tiles passes the bundle's
 * number to Shop::SetBundle, while gem packs go straight to the purchase. Texts that change later
 * are handed to the Shop, PlayerStats, the chest classes or the bundle timers as they are made.
 * BuildShops runs last in the chain: the Shop, MainScreen and PlayerStats must exist by then, and
 * it adds the chest classes before building the shelves that look them up.
 */
#include "progression/ChestCardInfos.h"
#include "progression/ChestManager.h"
#include "progression/ChestTimer.h"
#include "progression/Chests.h"
#include "scenes/MainScreen.h"
#include "scenes/Screens.h"
#include "scenes/kit/GameWidgets.h"
#include "scenes/kit/HeroPictures.h"
#include "scenes/shop/OfferLook.h"
#include "shop/AdPlacements.h"
#include "shop/BundleTimer.h"
#include "shop/BundleTimerIcon.h"
#include "shop/Shop.h"
#include "state/PlayerStats.h"

using namespace kit;
using enum Shop::Bundle;

namespace {

// The width fits both kinds of tile exactly: 3 * 244 + 2 * 10 = 752 and 2 * 371 + 10 = 752.
constexpr float kWidth = 752, kGap = 10, kHeaderHeight = 226;
constexpr Vec2 kTile{244, 310}, kChestTile{371, 400};

// Relies on the bundles of a series being declared one after another; a new enumerator between
// Boost1 and its followers would shift the shelf.
Shop::Bundle Nth(Shop::Bundle first, int index) { return static_cast<Shop::Bundle>(static_cast<int>(first) + index); }
// Bundles are numbered from 1 outside the enumeration, so the enumerator with value 4 becomes 5
// and its button SetBundle:5. SetBundle must be given this number, not the enumerator's value.
int NumberOf(Shop::Bundle bundle) { return static_cast<int>(bundle) + 1; }
std::string ButtonName(Shop::Bundle bundle) { return "SetBundle:" + std::to_string(NumberOf(bundle)); }
Action Selects(Shop::Bundle bundle) {
  return [bundle] { The<Shop>()->SetBundle(NumberOf(bundle)); };
}

// Returns the list of shelves.
Node& Storefront(const Window& window) {
  Node& panel = window.panel;
  // Half the header's height down and shorter by all of it, so the list ends at the panel's lower
  // edge and starts right below the header.
  Node& list = List(panel, {0, -kHeaderHeight / 2}, {800, panel.size.y - kHeaderHeight}, 1, kGap);
  Box(panel, "kit/top-bar", {0, panel.Top() - kHeaderHeight + 54}, {800, 120});
  Art(panel, "shop/awning", {0, panel.Top() - 68}, {850, 138});
  return list;
}

Text& Wallet(const Window& window, const char* icon, float x) {
  return Pill(window.panel, icon, {x, window.panel.Top() - 174}, {230, 62}).amount;
}

Node& Heading(Node& list, const char* key) {
  Node& heading = list.AddChild("heading", {}, {kWidth, 76});
  Box(heading, "kit/bar-gold", {0, -6}, {kWidth, 10});
  Label(Box(heading, "kit/pill", {0, -6}, {440, 64}), Key(key), {}, {396, 48}, Gold(32));
  return heading;
}

// Makes room for `count` tiles, and gives the place of each.
auto Shelf(Node& list, const char* key, int count, Vec2 tile) {
  Heading(list, key);
  // The count has to fill whole rows, as the division drops a remainder and the shelf would be too
  // low. Six tiles of 244 by 310 give 3 columns, 2 rows and a height of 2 * 320 = 640.
  const int columns = static_cast<int>(kWidth / tile.x), rows = count / columns;
  const Vec2 pitch = tile + Vec2{kGap, kGap};
  Node& shelf = list.AddChild("shelf", {}, {kWidth, rows * pitch.y});
  return [=, &shelf](int index) -> Node& {
    // Places are measured from the shelf's centre, row by row from the top. For six tiles, index 4
    // is column 1 of the second row: the cell is {0, -0.5}, so the tile lies at {0, -160}.
    const Vec2 cell{index % columns - (columns - 1) / 2.f, (rows - 1) / 2.f - index / columns};
    return shelf.AddChild("tile", cell * pitch, tile);
  };
}

// The look of a button, on something that is one as a whole.
Node& ButtonLook(Node& parent, Hue hue, Vec2 at, Vec2 size) { return Box(parent, ButtonFace(hue), at, size); }

void TakeLook(Node& parent, Vec2 at, float width) {
  Label(ButtonLook(parent, Green, at, {width, 76}), Key("shopTake"), {0, 5}, {width - 30, 48}, Bold(30));
}

// The banner as a whole is the button, so the green button on it is just a picture. Makes its own
// entry in closableOffers.
Node& Banner(Node& list, Shop::Bundle bundle, const char* frame) {
  const Offer& offer = Shop::OfferOf(bundle);
  Node& banner = Touchable(list, ButtonName(bundle), {}, {kWidth, 300}, Selects(bundle)).node();
  banner.Add<Image>(frame);
  OfferPicture(banner, offer, {-218, 10}, 224);
  if (offer.hero > 0) StarRow(banner, {-218, -106}, 34).Show(StarsOfHero(offer.hero));
  Label(banner, Key(offer.title), {140, 104}, {410, 50}, Bold(34));
  const std::vector<Goods> goods = GoodsOf(offer);
  for (int i = 0; i < std::ssize(goods); ++i) {
    // More than three chips move closer together to fit beside the picture. The row is centred on
    // x = 140: two chips lie at 75 and 205, four at -16, 88, 192 and 296.
    const float pitch = goods.size() > 3 ? 104 : 130;
    Node& chip = Box(banner, "kit/inset-dark", {140 + (i - (goods.size() - 1) / 2.f) * pitch, 20}, {pitch - 8, 108});
    Icon(chip, goods[i].picture, {0, 14}, 64);
    Label(chip, goods[i].amount, {0, -31}, {pitch - 16, 32}, Gold(24));
  }
  TakeLook(banner, {250, -80}, 190);
  // Keeps the offer's address, so OfferOf must return an object that lasts.
  The<Shop>()->closableOffers.emplace_back(&offer, banner);
  return banner;
}

// Beside a banner's button.
constexpr Vec2 kRemarkAt{42, -77}, kRemarkSize{210, 60};
void Remark(Node& banner, const char* key) { Label(banner, Key(key), kRemarkAt, kRemarkSize, Bold(22)); }

// Turns an empty place on a shelf into a button for the offer. The offer must have at least one of
// the goods, since the first one's amount is the tile's caption. A price of 0 shows the word for
// taking it instead of a price in gems.
Node& Tile(Node& tile, const Offer& offer, std::string name, const char* frame, Action action) {
  tile.name = std::move(name);
  tile.Add<Button>().Then(std::move(action));
  tile.Add<Image>(frame);
  Icon(tile, "kit/glow", {0, 24}, 210).tint = Color::Hex(0xffffff, 0.55f);
  OfferPicture(tile, offer, {0, 22}, offer.items > 0 ? 126 : 150);
  Label(tile, GoodsOf(offer).front().amount, {0, 114}, {180, 46}, Bold(36));
  if (offer.price == 0) {
    TakeLook(tile, {0, -90}, 196);
  } else {
    Node& price = ButtonLook(tile, Purple, {0, -90}, {196, 76});
    Icon(price, "icons/gem", {-58, 5}, 42);
    Label(price, std::to_string(offer.price), {22, 5}, {110, 48}, Bold(32));
  }
  return tile;
}

Node& OfferTile(Node& tile, Shop::Bundle bundle, const char* frame) {
  return Tile(tile, Shop::OfferOf(bundle), ButtonName(bundle), frame, Selects(bundle));
}

// What both shops have above their chests.
void StockStaples(Node& list, Refs<Text, 3>& instantCash, std::array<const char*, 3> labelNames) {
  const auto packs = Shelf(list, "shopGems", kGemPacks, kTile);
  // Packs count from 1 and places from 0. The pack has to be chosen before BuyBundle, which takes
  // no argument to say what is bought.
  for (int pack = 1; pack <= kGemPacks; ++pack) {
    Tile(packs(pack - 1), GemPack(pack), "BuyBundle:" + std::string(GemPack(pack).name), "shop/banner-purple", [pack] {
      PurchaseSuperCash::SetBundle(pack);
      The<Shop>()->BuyBundle();
    });
  }
  const auto gold = Shelf(list, "shopInstantGold", 3, kTile);
  for (int i = 0; i < 3; ++i) {
    // The label names are in the order of the bundles, so all three arrays and the enumerators
    // must keep the same order.
    Text& worth =
        Plate(OfferTile(gold(i), Nth(InstantCash1, i), "shop/banner-gold"), "", {0, -32}, {150, 36}, Gold(24).Amount());
    worth.NameAfter(labelNames[i]);
    instantCash[i] = worth;
  }
  const auto boosts = Shelf(list, "shopBoosts", 6, kTile);
  for (int i = 0; i < 6; ++i) OfferTile(boosts(i), Nth(Boost1, i), "shop/banner-blue");
}

// Returns the label of the free chest's wait.
Text& StockChests(Node& list) {
  constexpr const char* kFrames[] = {"shop/banner-gold", "shop/banner-red", "shop/banner-blue", "shop/banner-purple"};
  constexpr const char* kLabelNames[] = {"txtBtnCommonChest", "txtBtnUncommonChest", "txtBtnRareChest",
                                         "txtBtnLegendaryChest"};
  // Each shop adds a shelf of its own to the manager. The reference is used within this call
  // alone, before the other shop adds the next one.
  ChestManager::Shelf& shelf = The<ChestManager>()->shelves.emplace_back();
  shelf.shopScroll = ViewOf(list);
  const auto place = Shelf(list, "chests", 4, kChestTile);
  const auto opener = [](Node& tile, int chest, std::string name, const char* labelName) {
    return MakeOfferButton(tile, std::move(name), labelName, {0, -128}, {300, 88},
                           [chest] { The<ChestManager>()->OpenChest(chest); });
  };
  // Chests count from 1 and places, frames and buttons from 0: chest 3 takes place 2, the third
  // frame and the bundle two after CommonChest.
  for (int chest = kCommonChest; chest <= kLegendaryChest; ++chest) {
    const Shop::Bundle bundle = Nth(CommonChest, chest - 1);
    const std::string number = std::to_string(chest);
    Node& tile = place(chest - 1);
    tile.Add<Image>(kFrames[chest - 1]);
    Rays(tile, {0, 30}, 250, kPaper);
    // The common chest sits higher to make room for the waiting time. At 58 its lower edge is at
    // -42, and the label below reaches up to -41; at 34 they would overlap.
    Art(Touchable(tile, ButtonName(bundle), {0, chest == kCommonChest ? 58.f : 34.f}, {200, 200}, Selects(bundle))
            .node(),
        ChestPicture(chest));
    Label(tile, Key(KindOfChest(chest).nameKey), {0, 162}, {300, 42}, Bold(30));
    Node& back = Art(tile, "cards/back", {-134, 90}, {54, 75}).node();
    back.rotation = 10;
    Label(back, "x" + std::to_string(KindOfChest(chest).cards), {0, -30}, {60, 36}, Gold(28));
    Button& info = Touchable(tile, "GetChestInfo:" + number, {136, 96}, {88, 88},
                             [chest] { The<ChestCardInfos>()->GetChestInfo(chest); });
    Icon(info.node(), "icons/info", {}, 50);
    shelf.buttons[chest - 1] = opener(tile, chest, "OpenChest:" + number, kLabelNames[chest - 1]);
  }
  // The video button gets the same place and size as the common chest's own button, so just one of
  // them should be visible at a time. Both open the same chest.
  Node& common = shelf.buttons.front().button->node().Parent();
  shelf.VideoButton = opener(common, kCommonChest, "WatchAd:" + std::to_string(ad::kFreeChest), "txtVideoButton");
  return Label(common, "", {0, -58}, {310, 34}, Bold(25));
}

void BuildMainShop(Scene& scene, Shop& shop) {
  const Window window = FullScreen(scene, "Shop", Key("navShop"));
  Node& list = Storefront(window);
  shop.shopGems_text = Wallet(window, "icons/gem", 0);

  Heading(list, "shopSpecialOffers");
  Remark(Banner(list, RemoveAds, "shop/banner-blue"), "shopNoVideos");
  Node& newPlayer = Banner(list, NewPlayerBundle, "shop/banner-red");
  newPlayer.Add<BundleTimer>().npBundleTimerText = Pill(newPlayer, "icons/clock", kRemarkAt, {200, 58}).amount;
  Remark(Banner(list, LegendaryHeroBundle, "shop/banner-purple"), "shopSixStars");
  // The heading is listed under DoubleIncome, and so is that offer's banner: one offer then has
  // two nodes in closableOffers.
  shop.closableOffers.emplace_back(&Shop::OfferOf(DoubleIncome), Heading(list, "shopChooseOne"));
  Remark(Banner(list, DoubleIncome, "shop/banner-gold"), "shopAllGold");
  Remark(Banner(list, DoubleIdleIncome, "shop/banner-blue"), "shopWhileAway");

  StockStaples(list, shop.instantCash, {"InstantCash12h", "InstantCash1d", "InstantCash3d"});
  The<ChestTimer>()->chestTimerText = StockChests(list);
}

void BuildEventShop(Scene& scene, Shop& shop) {
  const Window window = FullScreen(scene, "EventShop", Key("shopEventTitle"));
  Node& list = Storefront(window);
  // This shop shows two balances, so the wallets stand on either side of the middle.
  The<PlayerStats>()->gems_text = Wallet(window, "icons/gem", -125);
  shop.eventGems_text = Wallet(window, "icons/gem-event", 125);

  Heading(list, "shopSpecialOffers");
  Remark(Banner(list, EventLegendaryHeroBundle, "shop/banner-purple"), "shopOncePerEvent");
  Node& special = Banner(list, EventSpecialBundle, "shop/banner-blue");
  // The two pills take the place of a remark beside the button. They are 52 apart and 46 high,
  // which leaves a gap of 6.
  const auto factor = [&special](float y, const char* icon, Ref<Text>& current, Ref<Text>& next) {
    Node& pill = Box(special, "kit/pill", {kRemarkAt.x, y}, {kRemarkSize.x, 46});
    Icon(pill, icon, {-80, 0}, 36);
    current = Label(pill, "", {-26, 0}, {66, 36}, Bold(24));
    Icon(pill, "kit/arrow-right", {14, 0}, 22);
    next = Label(pill, "", {60, 0}, {74, 36}, Bold(24).In(kLime));
  };
  factor(-58, "icons/gold-event", shop.eventBundleCurrentFactor1Txt, shop.eventBundleNextFactor1Txt);
  factor(-110, "icons/sword", shop.eventBundleCurrentFactor2Txt, shop.eventBundleNextFactor2Txt);
  const auto gems = Shelf(list, "shopEventGems", 3, kTile);
  for (int i = 0; i < 3; ++i) OfferTile(gems(i), Nth(EventGems1, i), "shop/banner-red");

  StockStaples(list, shop.eventInstantCash, {"eventInstantCash12h", "eventInstantCash1d", "eventInstantCash3d"});
  The<ChestTimer>()->eventShopChestTimerText = StockChests(list);
}

// Shows the bundle's hero.
Node& SideButton(Shop::Bundle bundle) {
  const std::string face = "faces/" + std::to_string(Shop::OfferOf(bundle).hero);
  Node& button = The<MainScreen>()->AddSideButton(ButtonName(bundle), face, Golden, Selects(bundle)).button.node();
  Icon(button, "icons/offer", {27, 26}, 34);
  // Starts hidden; whoever is given the button decides when to show it.
  return button.Hide();
}

}  // namespace

void BuildShops(Scene& scene) {
  Shop& shop = *The<Shop>();
  // Both must be there before the shops are built, as StockChests adds its shelf to the one and
  // its label goes to the other.
  shop.node().AddThe<ChestManager>();
  shop.node().AddThe<ChestTimer>();
  BuildMainShop(scene, shop);
  BuildEventShop(scene, shop);

  BundleTimerIcon& icon = shop.node().AddThe<BundleTimerIcon>();
  icon.npBundleBtn = SideButton(NewPlayerBundle);
  // Needs npBundleBtn from the line before, as the time is written on that button.
  icon.npBundleTimerText = Plate(*icon.npBundleBtn, "", {0, -32}, {92, 28}, Gold(20));
  The<PlayerStats>()->EventStarterBundle = SideButton(EventLegendaryHeroBundle);
}
