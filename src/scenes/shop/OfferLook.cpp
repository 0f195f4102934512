/*
 * Turns an Offer into what the player sees of it: a list of goods, a picture and a buy button. The
 * shelves and the dialog both draw on these functions, so an offer looks the same in either place.
 * GoodsOf sets the order of the goods, and callers rely on the first one as the main one.
 */
#include "scenes/shop/OfferLook.h"

#include "production/FigureClips.h"
#include "progression/Chests.h"
#include "progression/ItemBonus.h"
#include "progression/ItemLook.h"
#include "shop/Shop.h"

using namespace kit;

namespace {

Goods ItemGoods(int item, int count) {
  // The item's kind picks the description: instant gold has its own, and other kinds share the one
  // for boosts.
  const bool isGold = ItemBonus::kItems[item][ItemColumn::Kind] == kInstantGold;
  return {ItemPicture(item), (count > 1 ? std::to_string(count) + " x " : "") + ItemText(item),
          Key(isGold ? "shopAboutGold" : "shopAboutBoost")};
}

std::string PictureOf(const Offer& offer) {
  // Read from the last character, so numbered offers can have one digit only, and no offer may
  // have an empty name. EventGems2 gives number 2 and the picture shop/event-gems-4.
  const int number = offer.name.back() - '0';
  if (IsChest(offer)) return ChestPicture(offer.chest);
  if (offer.name.starts_with("SuperCash")) return "shop/gems-" + std::to_string(number);
  if (offer.name.starts_with("EventGems")) return "shop/event-gems-" + std::to_string(2 * number);
  return offer.key.empty() ? ItemPicture(offer.item) : "shop/" + std::string(offer.name);
}

}  // namespace

std::vector<Goods> GoodsOf(const Offer& offer) {
  std::vector<Goods> goods;
  // Recognises a bundle by its address, so a copied offer would miss the rows that depend on it.
  const auto is = [&](Shop::Bundle bundle) { return &offer == &Shop::OfferOf(bundle); };
  if (is(Shop::Bundle::DoubleIncome)) goods.push_back({"icons/multiplier", "+300%", Key("shopAboutIncome")});
  if (offer.slot == kIncomeSlot) goods.push_back({"icons/hourglass", "x3", Key("shopAboutIdle")});
  if (offer.slot == kRemoveAdsSlot) goods.push_back({"icons/no-ads", Key("shopForever"), Key("removeAdsDescr")});
  if (is(Shop::Bundle::EventSpecialBundle)) goods.push_back({"icons/multiplier", "x3", Key("shopAboutEventFactor")});
  if (offer.hero > 0) goods.push_back({"faces/" + std::to_string(offer.hero), "x1", Key("shopAboutHero")});
  if (offer.gems + offer.mainGems > 0) {
    goods.push_back({offer.eventOnly ? "icons/gem-event" : "icons/gem", std::to_string(offer.gems + offer.mainGems),
                     Key(offer.eventOnly ? "shopEventGems" : "shopGems")});
  }
  if (offer.items > 0) goods.push_back(ItemGoods(offer.item, offer.items));
  if (offer.chest > 0) goods.push_back({ChestPicture(offer.chest), "x1", Key(KindOfChest(offer.chest).nameKey)});
  return goods;
}

Node& OfferPicture(Node& parent, const Offer& offer, Vec2 at, float height) {
  Node& picture = Art(parent, PictureOf(offer), at, {height * 1.25f, height}).node();
  if (offer.hero > 0) {
    Node& hero = picture.AddChild("hero", {0, -0.42f * height});
    // The hero scales with the picture: at height 264 the picture is 330 wide and the hero's scale
    // is about 1.04.
    hero.scale = Vec2{1, 1} * (height / 255);
    hero.Add<Figure>("heroes/" + std::to_string(offer.hero), HeroClips());
  }
  return picture;
}

OfferButton MakeOfferButton(Node& parent, std::string name, const char* labelName, Vec2 at, Vec2 size, Action action) {
  const auto [button, face, label] = TextButton(parent, std::move(name), "", at, size, Green, std::move(action));
  label.NameAfter(labelName);
  // The icon's left edge keeps a distance of a fifth of the height from the button's edge. For 360
  // by 108 the mark is about 56 wide, its centre lies at -130 and the distance is 21.6. Icon and
  // label start empty.
  const float mark = size.y * 0.52f;
  return {button, face, Icon(button.node(), "", {(mark - size.x) / 2 + size.y * 0.2f, 5}, mark), label};
}
