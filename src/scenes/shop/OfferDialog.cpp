/*
 * Builds the dialog that shows one offer in detail, and the prize animation that follows a
 * purchase. BuildOfferDialog creates the Shop, lays out the window once and hands the Shop two
 * callbacks: showDetails refills the window for a given offer, and celebrate plays the prize. A
 * refill replaces the rows and the picture but keeps the window, the buy button and the factor
 * lines, since the Shop holds references to those. The Shop has to exist before the shop screens
 * are built, because they look it up.
 */
#include "platform/figures/Motion.h"
#include "platform/figures/Particles.h"
#include "progression/Chests.h"
#include "scenes/Screens.h"
#include "scenes/kit/HeroPictures.h"
#include "scenes/shop/OfferLook.h"
#include "shop/Shop.h"

using namespace kit;

namespace {

constexpr float kRowPitch = 96, kHeightWithoutRows = 600;

// What an offer holds, with the figures of the moment.
std::vector<Goods> DetailsOf(const Offer& offer) {
  std::vector<Goods> goods = GoodsOf(offer);
  if (IsChest(offer)) {
    goods.push_back({"cards/back", "x" + std::to_string(KindOfChest(offer.chest).cards), Key("cards")});
  } else if (offer.name.starts_with("InstantCash")) {
    goods.push_back({GameState::IsEventArea() ? "icons/gold-pile-event" : "icons/gold-pile",
                     Shop::InstantCashText(offer.item), Key("shopWorthNow")});
  } else if (offer.name.starts_with("EventGems")) {
    // This needs GoodsOf to have returned a row, which it does for an offer with gems; front() on
    // an empty list would be undefined.
    goods.front().about = "Event Gems x" + std::to_string(offer.gems);
  }
  return goods;
}

// Compares addresses, not contents, so the offer has to be passed by reference all the way from
// Shop::OfferOf; a copy would lose its factors.
bool HasFactors(const Offer& offer) { return &offer == &Shop::OfferOf(Shop::Bundle::EventSpecialBundle); }

Text& GoodsRow(Node& parent, const Goods& goods, float y) {
  Node& row = Row(parent, {0, y});
  Icon(Box(row, "kit/tile-purple", {-270, 2}, {72, 72}), goods.picture, {0, 1}, 58);
  Label(row, goods.amount, {218, 2}, {160, 50}, Gold(34).Right());
  return Label(row, goods.about, {-44, 2}, {356, 72}, Plain(25).Left());
}

// The event special bundle's two factors, as they are and as they will be.
Node& BuildFactors(Node& panel, Shop& shop) {
  // A child of the panel rather than of the details, because FillDialog discards the children of
  // the details and the Shop keeps references to these texts.
  Node& factors = panel.AddChild("factors").Hide();
  const auto factor = [&factors](int row, const char* picture, const char* about, Ref<Text>& current, Ref<Text>& next) {
    Node& line = Row(factors, {0, -row * kRowPitch});
    Icon(Box(line, "kit/tile-purple", {-270, 2}, {72, 72}), picture, {0, 1}, 58);
    Label(line, Key(about), {-84, 2}, {276, 72}, Plain(25).Left());
    current = Label(line, "", {118, 2}, {76, 44}, Plain(30).Right());
    Icon(line, "kit/arrow-right", {176, 2}, 26);
    next = Label(line, "", {248, 2}, {100, 50}, Gold(34).Left());
  };
  factor(0, "icons/gold-event", "resetIncome", shop.eventBundleDetailsCurrentFactor1Txt,
         shop.eventBundleDetailsNextFactor1Txt);
  factor(1, "icons/sword", "heroDamage", shop.eventBundleDetailsCurrentFactor2Txt,
         shop.eventBundleDetailsNextFactor2Txt);
  return factors;
}

// The window grows with the rows; its ribbon and close button ride on the upper edge, and `buy` on the lower.
void FillDialog(const Window& window, Node& details, Node& factors, Node& buy, const Offer& offer) {
  const std::vector<Goods> goods = DetailsOf(offer);
  const size_t rows = goods.size() + (HasFactors(offer) ? 2 : 0);
  Node& panel = window.panel;
  // The growth is measured from the present height, so refilling does not add up. Three rows give
  // 600 + 3 * 96 = 888; a following offer with one row needs 696, so growth is -192 and the parts
  // on the edges move back by 96.
  const float growth = kHeightWithoutRows + rows * kRowPitch - panel.size.y;
  panel.size.y += growth;
  window.title.node().Parent().position.y += growth / 2;
  window.close.node().position.y += growth / 2;
  buy.position.y -= growth / 2;

  details.DiscardChildren();
  // From here on panel.Top() reflects the new height, so the size must be set before anything is
  // placed.
  Node& stage = Box(details, offer.eventOnly ? "shop/banner-red" : "shop/banner-purple", {0, panel.Top() - 244},
                    {kInnerWidth, 330});
  Rays(stage, {0, 4}, 310);
  for (const Vec2 at : {Vec2{-238, 84}, {-196, -78}, {226, 96}, {252, -52}}) Icon(stage, "kit/sparkle", at, 34);
  OfferPicture(stage, offer, {0, 8}, offer.items > 0 && offer.key.empty() ? 190 : 264);
  if (offer.hero > 0) StarRow(stage, {0, -128}, 42).Show(StarsOfHero(offer.hero));
  for (size_t row = 0; row < goods.size(); ++row) {
    Text& about = GoodsRow(details, goods[row], panel.Top() - 466 - row * kRowPitch);
    if (row == 0 && (IsChest(offer) || offer.slot == kRemoveAdsSlot)) about.NameAfter("chestDescription");
    if (offer.name.starts_with("EventGems")) about.NameAfter("eventGemsDescription");
  }
  // The factor lines follow the last row of goods: with one row they start at Top() - 562, one
  // pitch below it.
  factors.position.y = panel.Top() - 466 - goods.size() * kRowPitch;
  factors.SetActive(HasFactors(offer));
}

// What was bought leaps up over everything and fades, and is in nobody's way.
std::function<void(const Offer&)> BuildCelebration(Scene& scene) {
  constexpr float kSeconds = 1.3f;
  Node& prize = scene.canvas().AddChild("prize").Hide();
  prize.layer = Screen::kFixedLayer;
  prize.Add<Motion>(
      [](Node& node, float seconds) {
        // A damped swing around full size: it starts at 0, which the next line lifts to 0.05,
        // overshoots to about 1.11 after 0.24 seconds and settles at 1. The fade takes the last
        // quarter of a second, as 4 * left drops below 1 there, and the prize rises by 200
        // meanwhile.
        const float leap = 1 - std::exp(-9 * seconds) * std::cos(13 * seconds), left = kSeconds - seconds;
        node.scale = Vec2{1, 1} * std::max(leap, 0.05f);
        node.alpha = std::min(1.f, 4 * left);
        node.position.y = 200 * (1 - node.alpha);
      },
      kSeconds);
  Icon(prize, "kit/glow", {}, 900).tint = kInk;
  Rays(prize, {}, 620);
  Particles& sparks = prize.AddChild("sparks").Add<Particles>(
      "kit/sparkle", Burst{.count = 22, .seconds = 1, .speed = 760, .size = 48, .tint = kGold});
  Node& holder = prize.AddChild("holder");
  // The callback outlives this function, so what it uses by reference must be nodes and components
  // of the scene, not local values.
  return [&](const Offer& offer) {
    holder.DiscardChildren();
    OfferPicture(holder, offer, {}, 230);
    // Hidden first, so that a second purchase shows the prize anew even if the last one is still
    // on view.
    prize.Hide().Show();
    sparks.Play();
  };
}

}  // namespace

void BuildOfferDialog(Scene& scene) {
  Shop& shop = scene.canvas().AddChild("shop").AddThe<Shop>();
  const Window window = Popup(scene, "Offer", "", kHeightWithoutRows);
  Node& details = window.panel.AddChild("details");
  shop.dialog = window.screen;
  shop.bundle_title = window.title;
  shop.buyBundle = MakeOfferButton(window.panel, "BuyBundle", "bundle_costs", {0, window.panel.Bottom() + 108},
                                   {360, 108}, [&shop] { shop.BuyBundle(); });
  Node& factors = BuildFactors(window.panel, shop);
  // The window is copied, as the local one is gone when the Shop calls this. The capture reads
  // shop.buyBundle, so the buy button has to be made first.
  shop.showDetails = [window, &details, &factors, &buy = shop.buyBundle.button->node()](const Offer& offer) {
    FillDialog(window, details, factors, buy, offer);
  };
  shop.celebrate = BuildCelebration(scene);
}
