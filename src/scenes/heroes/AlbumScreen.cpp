/*
 * Builds the hero album: a list with one button for each hero kind, and a popup that shows one
 * hero on a pedestal. BuildAlbum hands the entry widgets and the popup's portrait to a HeroAlbum
 * component, and the buttons and the pager call that component's methods.
 */
#include "heroes/HeroAlbum.h"
#include "heroes/HeroFunctions.h"
#include "scenes/Screens.h"
#include "scenes/heroes/HeroWidgets.h"

using namespace kit;

void BuildAlbum(Scene& scene) {
  const Window window = FullScreen(scene, "Album", Key("navAlbum"));
  Node& panel = window.panel;
  HeroAlbum& album = window.screen.AddThe<HeroAlbum>();
  album.HeroAlbumHeaderTxt = Plate(panel, "", {0, panel.Top() - 152}, {460, 52}, Gold(28));
  Node& list = List(panel, {0, -94}, {800, panel.size.y - 188}, 4, 6);
  // Hero ids start at 1 but the name list starts at 0, hence id - 1 below. Entries are pushed in
  // id order.
  for (int id = 1; id <= kHeroKinds; ++id) {
    Button& button = Touchable(list, "GetHeroViewId:" + std::to_string(id), {}, {188, 268},
                               [&album, id] { album.GetHeroViewId(id); });
    HeroPicture& card = HeroCard(button.node(), {0, 8}, 0.78f);
    card.Show(id);
    Label(card.node(), HeroFunctions::gvHeroNamesList[id - 1], {0, -118}, {200, 38}, Bold(31));
    Slider& bar = Bar(button.node(), {14, 100}, {136, 32});
    // The fill is taken as the bar's first child, so this relies on the order in which Bar adds
    // its children.
    Image& fill = bar.node().Child(0).Get<Image>();
    album.entries.push_back({button, card.hero(), fill, bar, Label(bar.node(), "", {4, 0}, {100, 28}, Bold(22)),
                             StageBadge(bar.node(), {-76, 0})});
  }

  const Window view = Popup(scene, "HeroView", "", 940, "kit/popup-dark");
  window.screen.Get<Screen>().opensToo.push_back(view.screen.name);
  album.HeroView = HeroOnPedestal(view.screen, view.panel, {0, -130}, view.title);
  album.pager = view.panel.AddChild("pager");
  Pager(
      *album.pager, {0, 40}, 290, "ShowPreviousHeroView", [&album] { album.ShowPreviousHeroView(); },
      "ShowNextHeroView", [&album] { album.ShowNextHeroView(); });
}
