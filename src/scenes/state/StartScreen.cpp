/*
 * Builds the start screen with its title, swaying logo and loading bar, and the consent dialog. A
 * single SceneLoader on the root receives the references to the bar, the labels and the dialog, so
 * it is created before anything is assigned to it. The bar starts hidden and the texts held by the
 * loader start empty.
 */
#include "platform/figures/Motion.h"
#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"
#include "shop/effects/ScaleEffect.h"
#include "state/ClickableText.h"
#include "state/SceneLoader.h"

namespace {

using namespace kit;

// It has no close button: the way on is to agree.
void BuildConsent(Scene& scene, SceneLoader& loader) {
  Node& screen = Screen::Add(scene, "Consent");
  screen.Add<Shade>(Color::Hex(0x1f0c26, 0.35f));
  screen.Add<Blocker>();
  loader.UserDialog = screen;
  Node& panel = Box(screen, "kit/popup-dark", {0, -60}, {700, 440});
  panel.Add<ScaleEffect>(kDeltaTime);
  Label(Box(panel, "kit/ribbon", {0, panel.Top() - 16}, {560, 110}), Key("consentTitle"), {0, 13}, {416, 60}, Bold(42));
  loader.readme_terms = Label(panel, "", {0, 50}, {590, 170}, Bold(34));
  loader.readme_terms->node().Add<ClickableText>();
  TextButton(panel, "UserHasConsented", Key("consentAccept"), {0, -118}, {420, 108}, Green,
             [&loader] { loader.UserHasConsented(); });
}

}  // namespace

void BuildStartScreen(Scene& scene) {
  Node& root = Screen::Add(scene, "Start").Show();
  SceneLoader& loader = root.Add<SceneLoader>();
  // Screens taller than 1734 units spread the layout, and shorter ones keep it as it is. At 2601
  // the factor is 1.5, so the logo sits at 685.5 instead of 457.
  const float stretch = std::max(1.f, root.size.y / 1734);
  Art(root, "start/title").node().scale = {stretch, stretch};
  // The logo drifts 5 units up and down, one cycle in about 3.9 seconds.
  Art(root, "start/logo", {0, 457 * stretch}).node().Add<Sway>([](float seconds) {
    return Transform::Of({0, 5 * std::sin(1.6f * seconds)});
  });
  loader.progressBar = Bar(root, {0, -603 * stretch}, {560, 52}, "kit/bar-gold");
  loader.progressBar->node().Hide();
  loader.progressValue = Label(loader.progressBar->node(), "", {0, 1}, {400, 40}, Bold(28));
  loader.version_number = Label(root, "", {0, root.Bottom() + 40}, {400, 30}, Soft(22));
  BuildConsent(scene, loader);
}
