/*
 * Builds the popup in which heroes are placed in a cave, taken out of it or sold. The upper card
 * shows the assigned hero or an empty notice, and the list below has its rows made by AddRow,
 * which returns a HeroSummary with the row's texts. Each row keeps its hero's index and passes it
 * to HeroFunctions or to the sell popup. BuildCaveHeroes also adds an action to the hero stand of
 * each cave that passes the cave's number to the inventory, so the caves must exist before it
 * runs.
 */
#include "heroes/HeroFunctions.h"
#include "heroes/HeroSummary.h"
#include "heroes/OpenFarmInventory.h"
#include "managers/HeroEffectTimer.h"
#include "managers/SkillWidgets.h"
#include "production/CaveLayout.h"
#include "scenes/Screens.h"
#include "scenes/heroes/HeroWidgets.h"
#include "scenes/kit/GameWidgets.h"
#include "scenes/managers/SkillControls.h"
#include "shop/ItemSpawner.h"
#include "state/PlayerStats.h"

namespace {

using namespace kit;

// Asks before a hero is sold.
struct SellHeroPopup : Component {
  REF(HeroPicture, picture);
  REF(Text, question);
  // A position in GameState::Heroes(), not a hero id. It is kept for the confirm button and means
  // the same hero only while the list keeps its order.
  int heroIndex = 0;

  // Remembers the index, reads the hero's id from the list for the picture and the question, and
  // then shows the popup. The index must be within the list, and the id starts at 1, so id 1 reads
  // the first name.
  void GetHeroIDInInventory(int index) {
    const int id = GameState::Heroes()[heroIndex = index][HeroColumn::Id];
    picture->Show(id);
    question->Set(Tr("sellHeroQuestion", {HeroFunctions::gvHeroNamesList[id - 1]}));
    node().Show();
  }
};

void BuildSellPopup(Scene& scene, Node& below) {
  const Window window = Popup(scene, "SellHero", Key("sellHeroTitle"), 500);
  SellHeroPopup& popup = window.screen.AddThe<SellHeroPopup>();
  popup.picture = HeroFace(window.panel, {-200, 56}, 190);
  popup.question = Label(window.panel, "", {110, 56}, {390, 170}, Plain(32).Left());
  // The gems fly from a spawner on the screen below, not on this popup, so the animation can still
  // be seen once the popup is hidden.
  ItemSpawner& gems = Spawner(below, "icons/gem", {0, -130}, {220, 820});
  const PricedButton sell = PriceButton(window.panel, "SellAndDeleteHero", Key("sellHeroConfirm"), "icons/gem",
                                        {0, -140}, {480, 108}, Red, [&popup, &gems] {
                                          popup.node().Hide();
                                          The<HeroFunctions>()->SellAndDeleteHero(popup.heroIndex);
                                          gems.SellHeroDiamondsAnimation();
                                        });
  // This is fixed text, separate from the sale itself, so a change to what a sale pays needs a
  // change here too.
  sell.price.Set("+5");
  FollowingSide(sell.icon);
}

// Makes one row for the hero at heroIndex, with its texts still empty, and returns the summary for
// the caller to fill. The buttons copy the index, so after a change in the order of the hero list
// an old row would act on a different hero.
HeroSummary& AddRow(Node& list, int heroIndex) {
  Node& row = Row(list, {}, {kInnerWidth, 184});
  HeroSummary& summary = row.Add<HeroSummary>();
  HeroPicture& face = HeroFace(row, {-234, 8}, 140);
  // The callback refers to the face inside this row, so it must not be called after the row is
  // gone.
  summary.showPicture = [&face](int heroID) { face.Show(heroID); };
  summary.stage_text = StageBadge(face.node(), {-54, 54}, 38);
  summary.name_text = Label(row, "", {-68, 62}, {170, 36}, Bold(30).Left());
  summary.lvl_text = Label(row, "", {82, 61}, {124, 30}, Plain(23).Right());
  summary.damage_text = Label(row, "", {-62, 26}, {182, 30}, Plain(22).In(kBerry).Left().Amount());
  summary.effectDuration_text = Label(row, "", {88, 26}, {112, 30}, Plain(21).In(kForest).Right());
  summary.effect_text = Label(row, "", {-4, -34}, {298, 84}, Plain(21).Left());
  TextButton(row, "SetHeroInFarm", Key("caveHeroesPlace"), {230, 38}, {152, 88}, Green,
             [heroIndex] { The<HeroFunctions>()->SetHeroInFarm(heroIndex); });
  TextButton(row, "OpenSellHero", Key("sellHeroConfirm"), {230, -44}, {152, 70}, Wood,
             [heroIndex] { The<SellHeroPopup>()->GetHeroIDInInventory(heroIndex); });
  return summary;
}

// Builds the assigned hero's card and the empty notice at the same position and size. Both are
// handed to the inventory and neither is hidden here.
void BuildCard(Node& panel, OpenFarmInventory& inventory) {
  const Vec2 at{0, panel.Top() - 236}, size{kInnerWidth, 312};
  Node& card = Box(panel, "kit/inset-dark", at, size);
  HeroSummary& summary = card.Add<HeroSummary>();
  inventory.AssignedFarmHero = summary;
  HeroPicture& picture = HeroCard(card, {-202, 14}, 0.86f);
  summary.showPicture = [&picture](int heroID) { picture.Show(heroID); };
  summary.stage_text = StageBadge(picture.node(), {-92, 108}, 52);
  const auto line = [&](const char* name, Vec2 where, Vec2 box, TextStyle style) -> Text& {
    Text& label = Label(card, "", where, box, style);
    label.NameAfter(name);
    return label;
  };
  summary.name_text = line("assigned_heroName_text", {60, 116}, {290, 48}, Bold(40).Left());
  summary.lvl_text = line("assigned_lvl_text", {-10, 70}, {150, 34}, Gold(27).Left());
  summary.damage_text = line("assigned_damage_text", {40, 34}, {250, 34}, Bold(27).Left().Amount());
  summary.effectDuration_text = line("assigned_effectDuration_text", {232, 34}, {130, 34}, Soft(23).In(kLime).Right());
  summary.effect_text = line("assigned_effect_text", {106, -34}, {382, 92}, Soft(24).Left());
  RoundButton(card, "UnequipHero", "icons/unequip", {262, 104}, Red, [] { The<HeroFunctions>()->UnequipHero(); });
  // The init capture binds a reference to the time bar, which stays in the card. Each call points
  // the same bar at the timer of the cave passed in.
  inventory.onHeroShown = [&bar = SkillTimeBar(card, {106, -114}, {382, 40})](int cave) {
    bar.Follow(HeroEffectTimer::OfCave(cave));
  };

  Node& empty = Box(panel, "kit/inset-dark", at, size);
  inventory.emptyCard = empty;
  Art(empty, "world/props/sign", {-190, -6}, {220, 168});
  Icon(empty, "icons/heroes", {-190, 10}, 76);
  Label(empty, Key("caveHeroesEmpty"), {116, 0}, {360, 220}, Soft(30).In({}));
}

}  // namespace

void BuildCaveHeroes(Scene& scene) {
  const Window window = Popup(scene, "CaveHeroes", "", 1260);
  Node& panel = window.panel;
  OpenFarmInventory& inventory = window.screen.AddThe<OpenFarmInventory>();
  inventory.title = window.title;
  BuildCard(panel, inventory);

  const float y = panel.Top() - 448;
  inventory.btnEquipAll = TextButton(panel, "EquipAllHeroes", Key("caveHeroesFill"), {-161, y}, {310, 88}, Blue, [] {
                            The<HeroFunctions>()->EquipAllHeroes();
                          }).button;
  TextButton(panel, "UnequipAllHeroes", Key("caveHeroesClear"), {161, y}, {310, 88}, Wood,
             [] { The<HeroFunctions>()->UnequipAllHeroes(); });

  Node& shelf = Box(panel, "kit/inset", {0, -228}, {kInnerWidth + 16, 716});
  inventory.FarmHeroes = List(shelf, {}, shelf.size - Vec2{0, 8});
  inventory.heroObject = AddRow;
  Node& hire = shelf.AddChild("hire");
  inventory.hireHeroBtnObj = hire;
  Art(hire, "summon/wheel-inner", {0, 170}, {220, 220});
  Art(hire, "summon/crystal", {0, 170}, {116, 130});
  Label(hire, Key("caveHeroesNobody"), {0, -10}, {540, 100}, Plain(30));
  TextButton(hire, "OpenSummon", Key("navSummon"), {0, -140}, {380, 108}, Purple, Opens("Summon"));
  inventory.softTutorialArrow = shelf.AddChild("hint");
  // Both arrows are shown at once and stand under the hint node, so hiding or showing that one
  // node is enough for the pair.
  Pointer(*inventory.softTutorialArrow, {130, -170}, 200).Show();
  Pointer(*inventory.softTutorialArrow, {170, 300}, 110).Show();

  BuildSellPopup(scene, window.screen);
  // Caves are counted from 1 and child indices from 0, so the first cave passes 1. The number is
  // worked out once here, which relies on the caves keeping their order.
  for (Node& cave : The<PlayerStats>()->Farms->Children()) {
    cave.Child(CaveChild::HeroStand)
        .Child(StandChild::Button)
        .Get<Button>()
        .Then([&inventory, number = cave.Index() + 1] { inventory.GetFarmID(number); });
  }
}
