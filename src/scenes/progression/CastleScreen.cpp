/*
 * Builds the full-screen castle, a scrolling cutaway with one touchable slot per entry of
 * kCastleRooms, and the popup for a single room. Both screens feed the same CastleManager:
 * touching a slot calls ProveCastleRoom with the room's row, while the popup's buttons page
 * through rooms, start an upgrade or skip the wait with an ad. The manager must exist before the
 * slots and the popup are built, since they fill its fields and capture it. CastleTimer sits on a
 * canvas node of its own instead of the castle window.
 */
#include "platform/figures/Motion.h"
#include "progression/CastleManager.h"
#include "progression/CastleRooms.h"
#include "progression/CastleTimer.h"
#include "progression/FadeEffectCastleRooms.h"
#include "scenes/Screens.h"
#include "scenes/kit/GameWidgets.h"
#include "state/PlayerStats.h"

namespace {

using namespace kit;

Node& Scaffold(Node& parent, Vec2 at) {
  Node& scaffold = Art(parent, "castle/scaffold", at).node();
  Node& grip = scaffold.AddChild("grip", {-20, -8});
  // The angle runs from -25 to 15 degrees. Taking the absolute value of the sine makes the hammer
  // bounce sharply at -25 and ease at the top, like a blow. The hammer picture is offset inside
  // the grip so that it swings about the handle and not about its own middle.
  grip.Add<Sway>([](float seconds) { return Transform::Of({}, {1, 1}, 40 * std::abs(std::sin(4 * seconds)) - 25); });
  Art(grip, "castle/hammer", {19, 27});
  return scaffold;
}

// The storeys follow the panel's order, from the top down.
void AddSlot(Node& cutaway, CastleManager& castle, const CastleRoom& room) {
  constexpr float kStoreys[] = {630, 380, 152, -76, -304, -630, -858};
  // Room 0 has the top storey to itself, and the others go in pairs, odd numbers left and even
  // ones right. Panels 3 and 4 both give index 2, so they share height 152 at x -172 and 172.
  // Seven storeys hold panel numbers 0 to 12.
  const Vec2 at{room.panelNr == 0 ? 0.f : room.panelNr % 2 ? -172.f : 172.f, kStoreys[(room.panelNr + 1) / 2]};
  // The callback keeps a reference to the room, so it must be an element of the lasting
  // kCastleRooms table, never a temporary copy.
  Node& slot = Touchable(cutaway, std::string("ProveCastleRoom:") + room.key, at, {300, 200}, [&castle, &room] {
                 castle.ProveCastleRoom(room.row);
               }).node();
  Image& picture = slot.Add<Image>();
  Node& highlight = Box(slot, "kit/highlight", {0, -14}, {324, 252});  // Round the name plate too.
  highlight.Add<FadeEffectCastleRooms>();
  Icon(highlight, "icons/key", {118, 82}, 52);
  Node& scaffold = Scaffold(slot, {});
  Text& countdown = Plate(scaffold, "", {0, -52}, {250, 38}, Gold(22));
  // The room key makes this name unique among the slots, as it does for the level label below.
  countdown.node().name = std::string("txtTimer") + room.key;
  Text& level = Plate(slot, "", {0, -104}, {260, 38}, Bold(22));
  level.node().name = std::string("txtLevel") + room.key;
  // Slots are stored in the order of kCastleRooms, which need not be the order of panelNr. Keep
  // the two apart when indexing.
  castle.slots.push_back({picture, highlight, scaffold, level, countdown});
}

void BuildRoomPanel(Scene& scene, CastleManager& castle) {
  const Window window = Popup(scene, "CastleRoom", "", 820);
  Node& panel = window.panel;
  castle.roomPanel = window.screen;
  castle.roomHeader = window.title;
  castle.currentRoomImg = Art(panel, "", {0, 170}, {450, 300});
  Pager(
      panel, {0, 170}, 280, "ShowNextCastleRoom:false", [&castle] { castle.ShowNextCastleRoom(false); },
      "ShowNextCastleRoom:true", [&castle] { castle.ShowNextCastleRoom(true); });
  Node& details = Row(panel, {0, -64}, {kInnerWidth, 136});
  castle.txtRoomDetails = Label(details, "", {0, 28}, {590, 60}, Plain(28));
  castle.txtNextRoomDetails = Label(details, "", {0, -28}, {590, 48}, Plain(28).In(kForest));

  const PricedButton build = PriceButton(panel, "SelectRoomToUpgrade", Key("castleBuild"), "icons/key", {0, -296},
                                         {540, 110}, Green, [&castle] { castle.SelectRoomToUpgrade(); });
  castle.btnUpgradeRoom = build.button;
  castle.txtRoomCosts = build.price;
  // Hangs on the build button, so it hides with it. Its height in the panel is -296 + 108 = -188,
  // the same as the countdown pill below.
  castle.txtBuildTime = Pill(build.button.node(), "icons/clock", {0, 108}, {380, 56}).amount;

  Node& building = panel.AddChild("building");
  // Scaffold, countdown and skip button share this node, so one switch shows the whole building
  // state. The skip button covers the same spot as the build button, so the two states must
  // exclude each other.
  castle.currentRoomTimerObj = building;
  // The room picture is 450 by 300 here against 300 by 200 in the cutaway, hence the factor 1.5.
  Scaffold(building, {0, 170}).scale = {1.5f, 1.5f};
  castle.txtCastleRoomTimer = Pill(building, "icons/hammer", {0, -188}, {380, 56}).amount;
  const LabelledButton skip = TextButton(building, "WatchCastleRoomAd", Key("gateSkip"), {0, -296}, {540, 110}, Purple,
                                         [&castle] { castle.WatchCastleRoomAd(); });
  VideoMark(skip.button.node(), {-220, 5}, 58);
}

}  // namespace

void BuildCastle(Scene& scene) {
  const Window window = FullScreen(scene, "Castle", Key("mapCastle"), "");
  scene.canvas().AddChild("castle timer").AddThe<CastleTimer>();
  CastleManager& castle = window.screen.AddThe<CastleManager>();
  ScrollView& view = Scroller(window.screen, {}, window.screen.size, {800, 2060});
  // The scroller fills the whole screen, so it goes on a lower layer than the window parts that
  // must stay visible over it.
  view.node().layer = -1;
  view.content().Add<Image>("castle/cutaway");
  for (const CastleRoom& room : kCastleRooms) AddSlot(view.content(), castle, room);

  Text& keys = Pill(window.panel, "icons/key", {-286, window.panel.Top() - 166}, {200, 60}).amount;
  castle.txtCastleKeysAmount = keys;
  BuildRoomPanel(scene, castle);
}
