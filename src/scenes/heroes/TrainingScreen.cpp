/*
 * Builds the popup for merging copies of one hero. It has two alternative contents over a common
 * background: an invitation with an example and a way to the album, and the chosen hero with its
 * figure, stage, copies and merge button. TrainingsManager receives both nodes and the widgets of
 * the chosen part, and the merge button calls back into it. Neither content is hidden here.
 */
#include "heroes/TrainingsManager.h"
#include "platform/figures/Figure.h"
#include "platform/figures/Particles.h"
#include "scenes/Screens.h"
#include "scenes/heroes/HeroWidgets.h"

namespace {

using namespace kit;

// Until a hero is chosen, an example shows what a merge does.
Node& BuildInvitation(Node& panel) {
  // This id serves for the three copies and for the result alike, since a merge in the example
  // stays with one hero.
  constexpr int kExampleHero = 11;
  Node& invitation = panel.AddChild("invitation");
  Icon(invitation, "icons/training", {0, 250}, 130);
  Node& example = invitation.AddChild("example", {0, -164});
  // The three copies and the x2 further down are fixed parts of the picture, so they have to be
  // changed by hand if the merge rules change.
  for (const float x : {-244.f, -134.f, -24.f}) HeroFace(example, {x, 0}, 104).Show(kExampleHero);
  Art(example, "kit/arrow-right", {66, 0});
  Rays(example, {196, 0}, 240, kPaper);
  HeroFace(example, {196, 0}, 164).Show(kExampleHero);
  Node& gain = Box(example, "kit/plate", {196, 106}, {132, 52});
  Icon(gain, "icons/sword", {-32, 0}, 40);
  Label(gain, "x2", {24, 0}, {60, 44}, Gold(34));
  TextButton(invitation, "OpenAlbum", Key("albumPick"), {0, -400}, {kInnerWidth, 108}, Blue, Opens("Album"));
  return invitation;
}

}  // namespace

void BuildTraining(Scene& scene) {
  const Window window = Popup(scene, "Training", Key("mapBarrack"), 1040);
  Node& panel = window.panel;
  TrainingsManager& training = window.screen.AddThe<TrainingsManager>();
  Art(panel, "training/yard", {0, 288});
  Label(panel, Key("trainingAbout"), {0, 84}, {kInnerWidth, 92}, Plain(25));
  // This box reaches from y = -314 to 26 and belongs to the panel, so it frames both the example
  // at -164 and the chosen hero's slots at -168.
  Node& copies = Box(panel, "kit/inset", {0, -144}, {kInnerWidth, 340});
  Label(copies, Key("trainingCopies"), {-110, 136}, {370, 40}, Plain(28).Left());
  training.invitation = BuildInvitation(panel);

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
  Node& slots = chosen.AddChild("slots", {0, -168});
  // The size of heroSlots alone sets how many frames are built, and each element is pointed at the
  // face inside its frame.
  for (Ref<Image>& face : training.heroSlots) face = Icon(Box(slots, "", {}, {114, 114}), "", {0, 1}, 98);
  TextButton(chosen, "OpenAlbum", Key("trainingChoose"), {-161, -400}, {310, 108}, Blue, Opens("Album"));
  training.btnMerge =
      TextButton(chosen, "MergeHeroes", Key("trainingMerge"), {161, -400}, {310, 108}, Green, [&training] {
        training.MergeHeroes();
      }).button;
}
