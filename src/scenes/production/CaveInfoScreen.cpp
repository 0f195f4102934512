/*
 * Builds the popup with the figures of one cave. Texts and pictures that depend on the cave are
 * left blank and handed to FarmInfoPanel, so this code runs once and not for each cave. The pager
 * under the panel asks PlayerStats for the previous or next cave.
 */
#include "production/FarmAttributes.h"
#include "production/FigureClips.h"
#include "scenes/Screens.h"
#include "scenes/kit/GameWidgets.h"
#include "state/PlayerStats.h"

using namespace kit;

void BuildCaveInfo(Scene& scene) {
  const Window window = Popup(scene, "CaveInfo", "", 780);
  Node& panel = window.panel;
  FarmInfoPanel& info = window.screen.AddThe<FarmInfoPanel>();
  info.farm_name = window.title;

  Node& lair = panel.AddChild("lair", {-196, 40}, {240, 530});
  Box(lair, "kit/inset-dark", {}, lair.size);
  info.scenery = lair.AddChild("scenery", {}, lair.size - Vec2{14, 14}).Add<Image>("", Image::kCover);
  Box(lair, "kit/window", {}, lair.size);
  info.Enemies = lair.AddChild("monsters", {82, 62});
  info.Enemies->scale.x = 1.9f;  // Spreads the line-up; the figures keep their shape.
  // Five figures, as many as a cave has spawn points.
  for (int slot = 0; slot < 5; ++slot) {
    Node& figure = info.Enemies->AddChild("monster");
    // Cancels the parent's stretch: 0.88 / 1.9 times 1.9 is 0.88 again, the same as the height. A
    // new stretch above must be changed here too.
    figure.scale = {0.88f / 1.9f, 0.88f};
    Art(figure, "world/props/ledge", {0, -14}).node().layer = -1;
    figure.AddChild("figure").Add<Figure>("", MonsterClips());
  }

  float y = 255;
  // Each call takes the current y and moves it down by 108, so the order of the calls is the order
  // on screen: 255, 147, 39, -69, -177. Rows are 100 high, which leaves 8 between them. The icon
  // is returned for the callers that pass it to FollowingSide.
  const auto line = [&](const char* icon, const char* key, Ref<Text>& value) -> Image& {
    Node& row = Row(panel, {126, std::exchange(y, y - 108)}, {380, 100});
    Label(row, Key(key), {42, 23}, {268, 32}, Plain(23).Left());
    value = Label(row, "", {42, -15}, {268, 42}, Bold(34).Left());
    return Icon(Box(row, "kit/tile-blue", {-141, 2}, {78, 78}), icon, {0, 1}, 56);
  };
  line("icons/skull", "caveMonsters", info.enemy_counter);
  line("icons/heart", "caveHealth", info.farm_health);
  FollowingSide(line("icons/gold", "caveReward", info.base_reward));
  line("icons/multiplier", "caveMultiplier", info.farm_multiplier);
  FollowingSide(line("icons/gold-pile", "caveStore", info.farm_store));

  const Vec2 pager{0, panel.Bottom() + 96};
  info.farm_selection_name = Plate(panel, "", pager, {260, 60}, Bold(32));
  Pager(
      panel, pager, 190, "ShowPreviousFarmStats", [] { The<PlayerStats>()->ShowPreviousFarmStats(); },
      "ShowNextFarmStats", [] { The<PlayerStats>()->ShowNextFarmStats(); });
}
