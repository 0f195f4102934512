/*
 * Builds the guide, a talking foreman with a speech bubble, and the first tutorial. BuildGuide
 * fills a Guide with the parts of an overlay screen, and Guide::Next is called by the bubble's
 * button. BuildTutorials then gives a TutorialManager the main screen's controls. MainScreen and
 * PlayerStats must exist before this runs.
 */
#include "platform/figures/Figure.h"
#include "scenes/MainScreen.h"
#include "scenes/Screens.h"
#include "shop/Guide.h"
#include "shop/TutorialManager.h"
#include "shop/effects/ScaleEffect.h"
#include "state/PlayerStats.h"

namespace {

using namespace kit;

// Each track ends on the value it began with, so the loop has no jump: the arm goes from -6 to 14
// and back to -6.
const std::vector<Clip> kTalking{{.state = 0,
                                  .length = 1.6f,
                                  .loops = true,
                                  .tracks = {{"", Pose::Heighten, {0, 0.02f, 0}},
                                             {"head", Pose::Turn, {-3, 3, -1, 3, -3}},
                                             {"arm", Pose::Turn, {-6, 14, -6}}}}};

void BuildGuide(Scene& scene) {
  Guide& guide = scene.canvas().AddChild("guide").AddThe<Guide>();
  Node& overlay = Screen::Add(scene, "Tutorial");
  overlay.layer = Screen::kFixedLayer;
  guide.overlay = overlay;
  guide.blocker = overlay.Add<Blocker>();
  for (Ref<Node>& shade : guide.shades)
    shade = overlay.AddChild("shade").Add<Shade>(Color::Hex(0x1f0c26, 0.42f)).node();
  guide.highlight = Box(overlay, "kit/highlight", {}, {84, 84});

  Node& speaker = overlay.AddChild("speaker", {}, {800, 330}).Hide();
  guide.speaker = speaker;
  Node& bubble = Box(speaker, "kit/bubble", {126, 62}, {524, 200});
  bubble.Add<ScaleEffect>(kDeltaTime);
  Art(bubble, "kit/bubble-tail", {bubble.Left() - 8, -24}).node().rotation = -90;
  guide.tutorial_text = Label(bubble, "", {0, 8}, {484, 156}, Plain(30));
  Node& foreman = speaker.AddChild("foreman", {-292, speaker.Bottom() + 4});
  foreman.scale = {0.82f, 0.82f};
  foreman.Add<Figure>("guide/guide", kTalking);
  const LabelledButton next = TextButton(speaker, "Next", "", {228, -74}, {290, 92}, Green, [&guide] { guide.Next(); });
  guide.next = next.button;
  guide.next_text = next.label;
  guide.pointer = Pointer(overlay, {});
}

}  // namespace

void BuildTutorials(Scene& scene) {
  BuildGuide(scene);
  PlayerStats& stats = *The<PlayerStats>();
  MainScreen& main = *The<MainScreen>();
  stats.Tutorial = scene.canvas().AddChild("first tutorial").Hide();
  // The manager is added after its node was hidden, so its fields can be filled before the node is
  // shown.
  TutorialManager& tutorial = stats.Tutorial->Add<TutorialManager>();
  tutorial.HeroesBtn = main.summon->node();
  // Holds nodes, so the buttons below go in through node(). A control added to the main screen has
  // to be listed here to be hidden with the others.
  tutorial.hiddenControls = {main.sideButtons, main.elevatorManager, main.bankManager};
  for (const Ref<Button>& button :
       {main.elevatorLevel, main.bankLevel, main.shop, main.items, main.videoBoost, main.cards, main.album, main.map}) {
    tutorial.hiddenControls.emplace_back(button->node());
  }
  main.items->Then([&stats] { stats.ProveItemsTutorial(); });
}
