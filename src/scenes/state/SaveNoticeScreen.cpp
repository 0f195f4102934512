#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"
#include "state/PlayerStats.h"

using namespace kit;

namespace {

// Opens the notice once the game has started, if the save it found could not be read: above whatever else the start
// opened, as it says why the game is not the one that the player left.
class SaveNotice : public Component {
 public:
  SaveNotice(Node& screen, Text& words) : screen_(screen), words_(words) {}

 private:
  void OnStart() override {
    const PlayerStats& stats = *The<PlayerStats>();
    if (stats.unreadSaveKeptAs.empty()) return;
    words_.Set(Tr("saveSetAside", {stats.unreadSaveKeptAs}) + "\n\n" +
               Tr(stats.cloudCopyTaken ? "saveSetAsideCloud" : "saveSetAsideNew"));
    screen_.Show();
  }

  Node& screen_;
  Text& words_;
};

}  // namespace

void BuildSaveNotice(Scene& scene) {
  const Window window = Popup(scene, "SaveNotice", Key("saveSetAsideTitle"), 720);
  Icon(window.panel, "icons/scroll", {0, 160}, 130);
  Text& words = Label(window.panel, "", {0, -40}, {kInnerWidth - 20, 240}, Plain(28));
  TextButton(window.panel, "GotIt", Key("gotIt"), {0, -234}, {320, 96}, Green,
             [&screen = window.screen] { screen.Hide(); });
  scene.canvas().AddChild("saveNotice").Add<SaveNotice>(window.screen, words);
}
