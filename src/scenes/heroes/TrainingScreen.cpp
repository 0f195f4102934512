#include "heroes/TrainingsManager.h"
#include "platform/figures/Figure.h"
#include "platform/figures/Particles.h"
#include "scenes/Screens.h"
#include "scenes/heroes/HeroWidgets.h"

using namespace kit;

void BuildTraining(Scene& scene) {
  const Window window = Popup(scene, "Training", Key("mapBarrack"), 1040);
  Node& panel = window.panel;
  TrainingsManager& training = window.screen.AddThe<TrainingsManager>();
  Art(panel, "training/yard", {0, 288});
  Label(panel, Key("trainingAbout"), {0, 84}, {kInnerWidth, 92}, Plain(25));
  Node& copies = Box(panel, "kit/inset", {0, -144}, {kInnerWidth, 340});
  Label(copies, Key("trainingCopies"), {-110, 136}, {370, 40}, Plain(28).Left());
  TextButton(panel, "OpenAlbum", Key("trainingChoose"), {-161, -400}, {310, 108}, Blue, Opens("Album"));

  training.invitation = panel.AddChild("invitation");
  Icon(*training.invitation, "icons/training", {0, 250}, 130);
  Label(*training.invitation, Key("albumPick"), {161, -396}, {290, 90}, Plain(26));

  Node& chosen = panel.AddChild("chosen");
  training.SelectedHeroSlot = chosen;
  training.ActiveHeroImage = HeroRig(chosen, {0, 186}, 1.05f);
  training.mergeEffect =
      chosen.AddChild("sparkles", {0, 280})
          .Add<Particles>("kit/sparkle", Burst{.count = 24, .seconds = 0.9f, .speed = 520, .size = 40, .tint = kGold});
  training.txtHeroName = Plate(chosen, "", {-200, 172}, {200, 48}, Bold(28));
  Label(Box(chosen, "kit/plate", {200, 172}, {200, 48}), Key("trainingStage"), {-24, 0}, {130, 40}, Bold(26));
  training.txtStage = StageBadge(chosen, {274, 174}, 60);
  training.txtHeroAmount = Label(chosen, "", {200, -8}, {190, 44}, Bold(34).Right());
  for (int slot = 0; slot < std::ssize(training.heroSlots); ++slot) {
    const Vec2 at{(slot % 5 - 2) * 122.f, 48 - slot / 5 * 128.f};
    Box(copies, "kit/slot-empty", at, {114, 114});
    training.heroSlots[slot] = Icon(chosen, "", at + copies.position, 100);
  }
  training.btnMerge =
      TextButton(chosen, "MergeHeroes", Key("trainingMerge"), {161, -400}, {310, 108}, Green, [&training] {
        training.MergeHeroes();
      }).button;
}
