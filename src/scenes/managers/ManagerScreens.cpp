/*
 * Builds the manager popups of the elevator and the bank, each with its sale dialog and its slot
 * on the main screen. Both come from the one template BuildManagers, which differs by office type,
 * timer type and names. The builders store the widgets in the ManagerOffice, and the buttons call
 * back into it. The order counts: the slot gives the office its skill timer, which the assigned
 * card then follows.
 */
#include "managers/BankEffectTimer.h"
#include "managers/BankManager.h"
#include "managers/ElevatorManager.h"
#include "managers/ElvtrEffectTimer.h"
#include "scenes/MainScreen.h"
#include "scenes/Screens.h"
#include "scenes/kit/GameWidgets.h"
#include "scenes/managers/SkillControls.h"
#include "shop/ItemSpawner.h"
#include "state/PlayerStats.h"

namespace {

using namespace kit;

constexpr float kPanelHeight = 1180;
constexpr Vec2 kEntrySize{kInnerWidth - 12, 144};

// What one twin calls its buttons and its sale dialog.
struct Names {
  // Filled by position, and all are strings, so a swapped pair would still compile and give
  // buttons the wrong names.
  std::string buy, select, assign, equip, unequip, sale;
};

// Beside the level button, with the skill towards the middle of the screen.
void BuildSlot(Node& slot, ManagerOffice& office, SkillTimer& timer, const std::string& screen) {
  // A slot on the left gets 1, which puts the portrait at -48 and the skill at 48; on the right,
  // or at 0, both signs turn round.
  const float inwards = slot.position.x < 0 ? 1 : -1;
  Node& portrait = Touchable(slot, "Open" + screen, {-48 * inwards, 0}, {92, 92}, Opens(screen)).node();
  office.slotPortrait = Icon(portrait, "", {}, 98);
  office.skillTimer = timer;
  SkillButton(slot, office.workplace.name, {48 * inwards, 0}, timer);
}

// Used for the inventory's entries and for the sale dialog. The entry must have its size already,
// as everything is placed from its left edge. In an entry 620 wide the text starts at -166: a
// `textWidth` of 368 ends it at 202, clear of the sell button around 256, while the dialog has no
// such button and can afford 456.
void FillEntry(Node& entry, ManagerCard& card, float textWidth) {
  const float left = entry.Left() + 144;
  entry.Add<Image>("kit/row");
  card.portrait = Icon(entry, "", {entry.Left() + 74, 3}, 128);
  card.managerName_text = Label(entry, "", {left + 110, 42}, {220, 40}, Bold(30).Left());
  card.lvl_text = Plate(entry, "", {left + textWidth - 56, 42}, {112, 36}, Gold(22));
  card.icon = Icon(Box(entry, "kit/tile-purple", {left + 35, -19}, {70, 70}), "", {0, 1}, 52);
  const float width = textWidth - 80, x = left + 80 + width / 2;
  card.effect_text = Label(entry, "", {x, -6}, {width, 54}, Plain(23).Left());
  card.effectDuration_text = Label(entry, "", {x, -45}, {width, 28}, Plain(21).In(kForest).Left());
}

// Builds two cards on the one banner, one for a vacant post and one for a manager at work. Both
// nodes go to the office, as nothing here picks which of them shows.
void BuildAssignedCard(Node& panel, ManagerOffice& office, const Names& names, const char* building) {
  Node& banner = Art(panel, "kit/banner-sky", {0, panel.Top() - 188}).node();

  Node& vacant = banner.AddChild("vacant");
  office.vacantCard = vacant;
  Art(vacant, building, {212, -2}, {184, 196});
  Touchable(vacant, names.equip, {-218, 4}, {168, 168}, [&office] { office.EquipManager(); })
      .node()
      .Add<Image>(office.workplace.Portrait(0));
  Label(Box(vacant, "kit/inset-dark", {-6, 4}, {232, 112}), Key("managersVacant"), {}, {204, 96}, Soft(26).In({}));

  Node& post = banner.AddChild("assigned");
  office.assignedCard = post;
  ManagerCard& card = office.assigned;
  card.portrait = Icon(post, "", {-222, 18}, 160);
  card.lvl_text = Plate(post, "", {-222, -80}, {124, 36}, Gold(22));
  card.managerName_text = Label(post, "", {-14, 66}, {228, 48}, Bold(36).Left());
  TextButton(post, names.unequip, Key("managersTakeBack"), {204, 64}, {196, 72}, Red,
             [&office] { office.UnequipManager(); });
  Node& skill = Box(post, "kit/inset-dark", {86, -37}, {432, 120});
  card.icon = Icon(Icon(skill, "kit/round-purple", {-164, 0}, 88).node(), "", {0, 2}, 58);
  card.effect_text = Label(skill, "", {46, 23}, {312, 58}, Soft(24).In({}).Left());
  card.effectDuration_text = Label(skill, "", {46, -29}, {312, 34}, Soft(23).In(kLime).Left());
  // The bar lies in the same place as the duration text, so that text's node is given to
  // whileReady before the bar starts to follow the timer.
  SkillBar& bar = SkillTimeBar(skill, {46, -29}, {312, 40});
  bar.whileReady = {card.effectDuration_text->node()};
  bar.Follow(*office.skillTimer);
}

void BuildInventory(Node& panel, ManagerOffice& office, const Names& names) {
  Label(panel, Key("managersWaiting"), {0, panel.Top() - 326}, {kInnerWidth, 40}, Plain(28));
  Node& well = Box(panel, "kit/inset", {0, -88}, {kInnerWidth, 656});
  office.managers = List(well, {}, well.size - Vec2{0, 8}, 1, 8);
  // The office keeps this function and calls it for its entries after this builder has returned.
  // So `names` is copied, and the office, which lives on the screen, is held by reference. Each
  // call returns the card with its widgets filled in.
  office.managerObject = [&office, names](Node& entry, int position) {
    ManagerCard card;
    // Set before FillEntry and the sell button, which both read the entry's edges.
    entry.size = kEntrySize;
    // Covers the whole entry and is added first, so that the sell button lies above it. `position`
    // is fixed when the entry is built: once managers change places, the entries have to be built
    // again.
    Touchable(entry, names.select, {}, kEntrySize, [&office, position] { office.Select(position); });
    FillEntry(entry, card, 368);
    // The offer comes first and the dialog opens second, so the office already knows which manager
    // is meant when the dialog shows.
    RoundButton(entry, "Open" + names.sale, "icons/sell", {entry.Right() - 54, 2}, Wood, [&office, position] {
      office.OfferForSale(position);
    }).button.Then(Opens(names.sale));
    Node& selected = entry.AddChild("selected", {0, 2}, kEntrySize + Vec2{18, 16});
    selected.Add<Image>("kit/highlight").tint = kLime;
    Icon(selected, "icons/check", {entry.Left() + 30, 44}, 46);
    return card;
  };

  Node& empty = well.AddChild("empty");
  office.emptyInventory = empty;
  Rays(empty, {0, 80}, 420, kPaper);
  Icon(empty, office.workplace.Portrait(4), {-150, 60}, 130);
  Icon(empty, office.workplace.Portrait(7), {150, 60}, 130);
  Icon(empty, office.workplace.Portrait(1), {0, 84}, 170);
  Label(empty, Key("managersNone"), {0, -140}, {520, 140}, Plain(28));
}

void BuildSaleDialog(Scene& scene, ManagerOffice& office, const std::string& name, ItemSpawner& gems) {
  const Window window = Popup(scene, name, Key("managersSellTitle"), 430);
  FillEntry(window.panel.AddChild("manager", {0, 56}, kEntrySize), office.forSale, 456);
  // `screen` is bound to the node itself and not to the local `window`, which is gone by the time
  // of a press. The gems belong to the panel below, so they can still fly once this dialog is
  // hidden.
  const PricedButton sell = PriceButton(window.panel, "SellAndDeleteManager", Key("managersSell"), "icons/gem",
                                        {0, -100}, {500, 104}, Purple, [&office, &gems, &screen = window.screen] {
                                          office.SellAndDeleteManager();
                                          screen.Hide();
                                          gems.GetUpgrdDiamondsAnimation();
                                        });
  FollowingSide(sell.icon);
  sell.price.Set("+" + std::to_string(ManagerOffice::kSaleGems));
}

template <class Office, class Timer>
Button& BuildManagers(Scene& scene, Node& slot, const std::string& screen, const char* titleKey, const char* building,
                      const Names& names) {
  const Window window = Popup(scene, screen, Key(titleKey), kPanelHeight);
  Node& panel = window.panel;
  ManagerOffice& office = window.screen.AddThe<Office>();
  // The timer gets a node of its own under the slot, so it does not hang on the popup.
  BuildSlot(slot, office, slot.AddChild("skill timer").Hide().AddThe<Timer>(), screen);
  BuildAssignedCard(panel, office, names, building);
  BuildInventory(panel, office, names);

  // Below the panel's contents and still within kInnerWidth: the left button runs from -316 to
  // -40, the right one from -24 to 316. At 340 the right one is under the 400 of a wide
  // PriceButton, so its price stands below the words.
  const float y = panel.Bottom() + 104;
  office.btnAssign = TextButton(panel, names.assign, Key("managersAssign"), {-178, y}, {276, 104}, Green, [&office] {
                       office.SetManager();
                     }).button;
  const PricedButton buy = PriceButton(panel, names.buy, Key("managersHire"), "icons/gold", {146, y}, {340, 104},
                                       Golden, [&office] { office.BuyManager(); });
  FollowingSide(buy.icon);
  office.price_text = buy.price;
  // The gems start at the same offset as the dialog's sell button, so they seem to come out of it.
  BuildSaleDialog(scene, office, names.sale, Spawner(panel, "icons/gem", {0, -100}, {220, 780}));
  return buy.button;
}

}  // namespace

// PlayerStats and MainScreen must exist by now, and the main screen must have its two slots.
// PlayerStats keeps the two hire buttons that come back.
void BuildManagerScreens(Scene& scene) {
  PlayerStats& stats = *The<PlayerStats>();
  const MainScreen& main = *The<MainScreen>();
  stats.btnNewElvtrManager = BuildManagers<ElevatorManager, ElvtrEffectTimer>(
      scene, *main.elevatorManager, "ElevatorManagers", "managersElevatorTitle", "world/forest/head",
      {"BuyElvtrManager", "GetElvtrManagerIndex", "SetManagerToElevator", "EquipAllElvtrManager", "UnequipElvtrManager",
       "SellElevatorManager"});
  stats.btnNewBankManager = BuildManagers<BankManager, BankEffectTimer>(
      scene, *main.bankManager, "BankManagers", "managersBankTitle", "world/props/bank",
      {"BuyBankManager", "GetBankManagerIndex", "SetManagerToBank", "EquipAllBankManager", "UnequipBankManager",
       "SellBankManager"});
}
