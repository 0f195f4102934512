/*
 * Builds the Items popup with a bar of active boosts, a page of timed potions and a page of
 * instant gold. Both pages come from one template that differs in the inventory type, and only one
 * is visible at a time. BuildEntry serves as the template for an entry of either page, and
 * pressing an entry asks its UseItem for the values. Opening from the main screen chooses the page
 * afresh by what the player owns. The main screen, ItemBonus and PlayerStats must already exist.
 */
#include "progression/InventoryItems.h"
#include "progression/ItemBonus.h"
#include "progression/ItemInventory.h"
#include "progression/ItemLook.h"
#include "progression/UseItem.h"
#include "scenes/MainScreen.h"
#include "scenes/Screens.h"
#include "scenes/kit/GameWidgets.h"
#include "shop/ItemSpawner.h"
#include "shop/effects/Bounce.h"
#include "state/PlayerStats.h"

namespace {

using namespace kit;

const char* FrameOf(int kind) {
  constexpr std::pair<int, const char*> kFrames[] = {
      {kInstantGold, "kit/slot-6"}, {2, "kit/slot-2"}, {5, "kit/slot-3"}, {10, "kit/slot-5"}, {50, "kit/slot-4"}};
  // The search result is used directly, so a new item kind or boost factor needs a row in kFrames
  // before it can be shown.
  return std::ranges::find(kFrames, kind, &std::pair<int, const char*>::first)->second;
}

void BuildEntry(Node& entry, int itemNr) {
  // For potions the kind is also the multiplier, so kind 5 is labelled x5. The value kInstantGold
  // marks gold items, which have no multiplier.
  const int kind = ItemBonus::kItems[itemNr][ItemColumn::Kind];
  entry.size = {146, 196};
  UseItem& use = entry.Add<UseItem>(itemNr);
  entry.Add<Button>().Then([&use] { use.GetItemValues(); });

  Node& frame = Box(entry, FrameOf(kind), {0, 20}, {144, 152});
  Icon(frame, ItemPicture(itemNr), {0, 4}, 104);
  use.itemCount = Plate(frame, "", {42, 58}, {62, 32}, Bold(22));
  Node& foot = Box(entry, ButtonFace(kind == kInstantGold ? Golden : Green), {0, -66}, {146, 64});
  if (kind == kInstantGold) {
    // The event check is made when the entry is built, so an existing entry keeps the icon it was
    // given.
    Icon(foot, GameState::IsEventArea() ? "icons/gold-event" : "icons/gold", {-48, 5}, 30);
  } else {
    Icon(foot, "icons/clock", {-44, 5}, 32);
    Label(frame, "x" + std::to_string(kind), {-18, -30}, {84, 42}, Gold(34).Left());  // Clear of the foot.
  }
  use.itemValue = Label(foot, "", {16, 5}, {96, 36}, Bold(26));
}

// Builds a hidden page and returns its inventory. The page stays hidden until turnTo shows it, so
// the caller must wire it to a tab.
template <class Inventory>
Inventory& BuildPage(Node& panel, std::string_view picture, Words hint, Words emptyHint) {
  Node& page = panel.AddChild("page").Hide();
  Inventory& inventory = page.AddThe<Inventory>();
  Node& well = Box(page, "kit/inset", {0, -112}, {kInnerWidth + 12, 660});
  inventory.entries = List(well, {0, 2}, {kInnerWidth, 648}, 4, 10);
  inventory.entryTemplate = BuildEntry;
  Label(page, std::move(hint), {0, -484}, {kInnerWidth - 40, 64}, Plain(24));

  // Lies in the same well as the list, for when there is nothing to list. It is handed over still
  // visible, and the inventory has the reference it needs to switch it.
  inventory.emptyNote = well.AddChild("empty");
  Icon(*inventory.emptyNote, "kit/glow", {0, 90}, 380);
  Icon(*inventory.emptyNote, picture, {0, 90}, 170);
  Label(*inventory.emptyNote, std::move(emptyHint), {0, -60}, {560, 50}, Plain(34));
  Label(*inventory.emptyNote, Key("itemsWhere"), {0, -134}, {520, 84}, Plain(25));
  return inventory;
}

void BuildActiveBar(Node& bar, ItemBonus& boosts) {
  Icon(bar, "icons/bolt", {-254, 18}, 64);
  Label(bar, Key("itemsActive"), {-254, -36}, {104, 30}, Soft(22));
  Node& icons = bar.AddChild("icons", {-136, 8});
  for (int kind = 0; kind < ItemBonus::kItemBoosts; ++kind) {
    const int factor = ItemBonus::kBoosts[kind].factor;
    // All icons start hidden at the same point, so they have to be given places before several are
    // shown together.
    Node& icon = Box(icons, FrameOf(factor), {}, {108, 108}).Hide();
    Icon(icon, "items/boost-" + std::to_string(factor), {0, 4}, 76);
    Label(icon, "x" + std::to_string(factor), {-14, 36}, {72, 32}, Gold(26).Left());
    // Pairs the icon with the label on its green pill. The order in boosts.icons is that of
    // ItemBonus::kBoosts.
    boosts.icons[kind] = {icon,
                          Label(Box(icon, "kit/pill-green", {0, -52}, {116, 32}), "", {0, 1}, {104, 28}, Bold(21))};
  }
  boosts.NoItemsText = Label(bar, Key("itemsNoneActive"), {50, 2}, {460, 100}, Soft(26)).node();
}

}  // namespace

void BuildItems(Scene& scene) {
  const Window window = Popup(scene, "Items", Key("navItems"), 1130);
  Node& panel = window.panel;
  BuildActiveBar(Box(panel, "kit/inset-dark", {0, 408}, {kInnerWidth, 150}), *The<ItemBonus>());

  auto& potions = BuildPage<DisplayInventory>(panel, "items/boost-5", Key("itemsBoostHint"), Key("itemsNoBoosts"));
  auto& gold = BuildPage<DisplayInstantInventory>(panel, "items/gold-3", Key("itemsGoldHint"), Key("itemsNoGold"));
  gold.coins = Spawner(panel, "icons/gold", {0, 60}, {-120, scene.canvas().Top() - 100});

  // Hides both pages before showing the chosen one, so it doesn't matter which was open. The
  // callbacks take copies of this lambda, and its references lead to the inventories in the scene,
  // so it outlives this function.
  const auto turnTo = [&potions, &gold](ItemInventory& page) {
    potions.node().Hide();
    gold.node().Hide();
    page.node().Show();
    ViewOf(*page.entries).ScrollToTop();
  };
  Tabs& tabs = TabRow(panel, {0, 276}, {kInnerWidth, 88},
                      {{"RefreshBoostInventory", Key("itemsBoosts"), [turnTo, &potions] { turnTo(potions); }},
                       {"RefreshInstantInventory", Key("itemsGold"), [turnTo, &gold] { turnTo(gold); }}});

  Button& open = *The<MainScreen>()->items;
  open.Then([turnTo, &tabs, &potions, &gold] {
    // Gold opens first only if there is gold and no potion. With both kinds or neither, the
    // potions page opens.
    const bool onlyGold = gold.HasItems() && !potions.HasItems();
    // The flag doubles as the tab index: false is 0, the potions tab, and true is 1, the gold tab.
    // Swapping the tabs above would break this.
    tabs.Light(onlyGold);
    onlyGold ? turnTo(gold) : turnTo(potions);
  });
  // Sits on the main screen's button and not in the popup, since that button and its icon are what
  // it works on.
  InventoryItems& items = open.node().AddThe<InventoryItems>();
  items.ItemInventoryBtn = open;
  items.itemsBtnIconGrey = The<PlayerStats>()->DisabledItemsImg;
  items.naviIconBounce = open.node().Child("icon").Get<NaviIconBounce>();
}
