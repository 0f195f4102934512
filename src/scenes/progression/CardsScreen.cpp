/*
 * Builds the Cards popup and hands its nodes, labels and buttons to one CardManager, which the
 * callbacks call back into. BuildCards creates the manager first, because the helpers store what
 * they build in its fields. The tabs choose a card set, the details box shows one card or a hint,
 * and the grid below has one touchable slot per tier. Sets and tiers count from 1 in callbacks and
 * names but from 0 in arrays and tab indices, so the code converts between the two.
 */
#include "progression/CardManager.h"
#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"

using namespace kit;

namespace {

void BuildTabs(Node& panel, CardManager& cards) {
  struct Set {
    const char *key, *icon;
  };
  // Row n belongs to set n + 1. The loop below reads one row for each of Card::kSets, so a new set
  // needs a row here as well.
  constexpr Set kSets[] = {{"cardsDamage", "icons/sword"},
                           {"cardsGold", "icons/gold"},
                           {"cardsPorters", "icons/porter"},
                           {"cardsElevator", "icons/elevator"}};
  std::vector<Tabs::Tab> list;
  for (int set = 1; set <= Card::kSets; ++set) {
    // The set number is captured by value because the loop variable is gone by the time a tab is
    // pressed.
    list.push_back({"SetCardSet:" + std::to_string(set), "", [&cards, set] { cards.SetCardSet(set); }});
  }
  Tabs& tabs = TabRow(panel, {0, 516}, {kInnerWidth, 112}, std::move(list));
  for (int tab = 0; tab < Card::kSets; ++tab) {
    Icon(tabs[tab].node(), kSets[tab].icon, {0, 21}, 52);
    Label(tabs[tab].node(), Key(kSets[tab].key), {0, -20}, {130, 30}, Bold(22));
  }
  // Lets the manager light a tab without knowing the Tabs type. Set 1 lights tab 0. The capture
  // refers to the Tabs object itself, so it stays valid after this function returns.
  cards.lightTab = [&tabs](int set) { tabs.Light(set - 1); };
}

void BuildDetails(Node& panel, CardManager& cards) {
  constexpr Vec2 kCardAt{-184, 0}, kCardSize{225, 312};
  constexpr float kColumn = 118, kWidth = 344;
  Node& box = Box(panel, "kit/inset-dark", {0, 262}, {kInnerWidth, 376});

  // The empty view and the details view fill the same box, with the picture at the same place and
  // size, so just one of them should be visible at a time.
  Node& empty = *(cards.EmptySlot = box.AddChild("empty"));
  Art(empty, "cards/back", kCardAt, kCardSize);
  Icon(empty, "chests/2-open", {kColumn, 76}, 170);
  cards.txtHint = Label(empty, "", {kColumn, -84}, {kWidth, 140}, Soft(26));

  Node& view = *(cards.ActiveCardView = box.AddChild("details"));
  Rays(view, kCardAt, 350);
  cards.activeCardImage = Art(view, "", kCardAt, kCardSize);
  // Parented to the card picture, so the boost moves and hides with it. The name and tier labels
  // belong to the view instead.
  cards.txtBoost = Label(cards.activeCardImage->node(), "", {0, -105}, {170, 40}, Gold(32));
  cards.txtName = Label(view, "", {kColumn, 146}, {kWidth, 48}, Bold(35));
  cards.txtTier = Label(Box(view, "kit/bar-purple", {kColumn - 76, 96}, {140, 40}), "", {}, {120, 34}, Bold(25));
  cards.txtLevel = Label(Box(view, "kit/bar-blue", {kColumn + 76, 96}, {140, 40}), "", {}, {120, 34}, Bold(25));
  cards.txtDescription = Label(view, "", {kColumn, 34}, {kWidth, 72}, Soft(25));
  cards.ProgressBar = Bar(view, {kColumn + 16, -36}, {kWidth - 52, 42}, "kit/bar-gold");
  cards.txtStatusProgressBar = Label(view, "", {kColumn + 16, -36}, {200, 36}, Bold(26));
  Icon(view, "icons/card", {kColumn - 142, -34}, 54);

  Node& equipped = *(cards.equippedSign = view.AddChild("equipped", {kColumn, -120}));
  Icon(equipped, "icons/check", {-112, 0}, 54);
  Label(equipped, Key("cardsEquipped"), {32, 0}, {220, 50}, Bold(34).In(kLime));
  for (int tier = 1; tier <= Card::kTiers; ++tier) {
    // The buttons of all tiers lie on one spot, which the equipped sign nearly shares, so only one
    // of these can be readable at once. Each button carries its own tier, so pressing it needs no
    // lookup of the selected card.
    cards.ButtonEquipSlot[tier - 1] =
        TextButton(view, "ActivateCard:" + std::to_string(tier), Key("cardsEquip"), {kColumn, -122}, {300, 92}, Green,
                   [&cards, tier] { cards.ActivateCard(tier); })
            .button.node();
  }
}

void BuildSlot(Node& page, CardManager& cards, int tier) {
  const int slot = tier - 1;
  // Three slots to a row, 210 apart and centred on 0. Tier 5 gives slot 4, so x is 1 * 210 - 210 =
  // 0 and y is -138, the middle of the lower row.
  const Vec2 at{slot % 3 * 210.f - 210, slot < 3 ? 138.f : -138.f};
  Node& card = Touchable(page, "SetActiveCard:" + std::to_string(tier), at, {180, 250}, [&cards, tier] {
                 cards.SetActiveCard(tier);
               }).node();
  cards.CardSlot[slot] = card.Add<Image>();
  cards.txtBoostSlot[slot] = Label(card, "", {0, -84}, {140, 36}, Gold(28));
  Node& level = Icon(card, "kit/round-blue", {-64, 100}, 58).node();
  cards.txtLevelSlot[slot] = Label(level, "", {0, 2}, {42, 36}, Bold(26));
  cards.EquipedImgSlot[slot] = Icon(card, "kit/check-on", {64, 100}, 56).node();

  Image& cover = Art(card, "kit/round-rect", {}, {172, 242});
  cover.tint = Color::Hex(0x2e1433, 0.55f);
  Icon(cover.node(), "icons/lock", {0, -82}, 48);
  // The dark cover and its lock form one node, so the manager can hide or show both together for
  // this slot.
  cards.EmptySlots[slot] = cover.node();
}

}  // namespace

void BuildCards(Scene& scene) {
  const Window window = Popup(scene, "Cards", Key("navCards"), 1300);
  CardManager& cards = window.screen.AddThe<CardManager>();
  cards.BtnClose = window.close.node();
  BuildTabs(window.panel, cards);
  BuildDetails(window.panel, cards);

  Node& page = window.panel.AddChild("page", {0, -222});
  // Larger than a 180 by 250 slot, so its border shows around the card it is placed on.
  cards.selection = Box(page, "kit/highlight", {}, {214, 284});
  for (int tier = 1; tier <= Card::kTiers; ++tier) BuildSlot(page, cards, tier);
  Label(window.panel, Key("cardsAbout"), {0, -550}, {kInnerWidth - 30, 76}, Plain(24));
}
