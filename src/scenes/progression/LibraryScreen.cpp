/*
 * Builds the Library popup, where research points are bought with gold and spent on books.
 * BuyResearchPoints takes the points counter and the two offers, while ResearchManager takes the
 * parts of every book row. Books are numbered from 1 in names, pictures and calls, and stored from
 * 0 in the manager's arrays. The list gets a heading before each group of four books and returns
 * to the top whenever the window opens.
 */
#include "progression/BuyResearchPoints.h"
#include "progression/ResearchManager.h"
#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"

namespace {

using namespace kit;

void AddBook(Node& list, ResearchManager& library, int book) {
  const int i = book - 1;
  Node& row = Row(list, {}, {kInnerWidth, 140});
  library.cover[i] = Art(row, "library/book-" + std::to_string(book), {-254, 2}, {100, 118});
  library.txtResearchLvlBook[i] = Label(row, "", {-28, 42}, {332, 36}, Bold(26).Left());
  library.txtResearchStatBook[i] = Label(row, "", {-28, 3}, {332, 40}, Plain(22).Left());
  library.txtNextResearchStatBook[i] = Label(row, "", {-28, -34}, {332, 30}, Plain(22).In(kForest).Left());
  const PricedButton research = PriceButton(row, "Research:ResearchBook" + std::to_string(book), "", "icons/research",
                                            {226, 2}, {160, 92}, Green, [&library, book] { library.Research(book); });
  library.btnCollectBook[i] = research.button;
  library.txtResearchPointsBook[i] = research.price;
  // The check, the research button and the locked note all occupy the right end of the row, so a
  // book should show just one of them. Each is stored under the book's index for that purpose.
  library.AchievedImgBook[i] = Icon(row, "icons/check", {226, 2}, 76).node();
  Node& locked = row.AddChild("locked", {226, 0});
  Icon(locked, "icons/lock", {0, 30}, 50);
  Label(locked, Key("libraryLocked"), {0, -26}, {164, 54}, Plain(20));
  library.TxtLockedBook[i] = locked;
}

}  // namespace

void BuildLibrary(Scene& scene) {
  const Window window = Popup(scene, "Library", Key("mapLibrary"), 1280);
  Node& panel = window.panel;
  BuyResearchPoints& points = window.screen.AddThe<BuyResearchPoints>();
  ResearchManager& library = window.screen.AddThe<ResearchManager>();

  Art(panel, "library/hall", {0, 450});
  points.txtResearchPoints = Pill(panel, "icons/research", {0, 346}, {440, 60}).amount;
  // The button and price are passed as references to the Ref fields, so that the assignments below
  // reach the component. The count is captured by value, as it ends with this call.
  const auto offer = [&](int count, float x, Ref<Button>& button, Ref<Text>& price) {
    const PricedButton made = PriceButton(panel, "BuyNewResearchPoints:" + std::to_string(count),
                                          Key("libraryBuy" + std::to_string(count)), "icons/gold", {x, 256}, {310, 100},
                                          Golden, [&points, count] { points.BuyNewResearchPoints(count); });
    button = made.button;
    price = made.price;
  };
  // The offers mirror each other around the middle. At 310 wide, they end at -6 and begin at 6,
  // which leaves a gap of 12.
  offer(1, -161, points.btnBuy1ResearchPoint, points.txtResearchCosts1Point);
  offer(10, 161, points.btnBuy10ResearchPoints, points.txtResearchCosts10Points);

  Node& shelf = Box(panel, "kit/inset", {0, -202}, {kInnerWidth + 16, 792});
  Node& list = List(shelf, {}, shelf.size - Vec2{0, 8}, 1, 8);
  for (int book = 1; book <= ResearchManager::kBooks; ++book) {
    // Books 1, 5 and 9 open a group. For book 5 the area is 5 / 4 + 1 = 2 in whole numbers, which
    // picks both the title key and the icon. The heading must be added before the book, because
    // the list follows the order of its children.
    if (book % 4 == 1) {
      const std::string area = std::to_string(book / 4 + 1);
      Node& heading = list.AddChild("heading", {}, {kInnerWidth, 56});
      Plate(heading, Key("mapArea" + area), {}, {380, 46}, Bold(27));
      Icon(heading, "icons/area-" + area, {-196, 0}, 56);
    }
    AddBook(list, library, book);
  }
  window.screen.Add<OnOpening>([&list] { ViewOf(list).ScrollToTop(); });
}
