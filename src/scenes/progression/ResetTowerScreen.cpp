/*
 * Builds the tower popup, where a reset is bought with gold. ResetManager receives a current and a
 * next value for both income and hero damage, along with the explanation, the price and the button
 * that calls SetReset.
 */
#include "platform/figures/Particles.h"
#include "progression/ResetManager.h"
#include "scenes/Screens.h"
#include "scenes/kit/GameWidgets.h"
#include "shop/effects/RotateUI.h"

using namespace kit;

void BuildResetTower(Scene& scene) {
  const Window window = Popup(scene, "ResetTower", Key("mapTower"), 1100);
  Node& panel = window.panel;
  ResetManager& tower = window.screen.AddThe<ResetManager>();
  Node& picture = Art(panel, "tower/scene", {0, 208}).node();
  Art(picture, "tower/orb", {0, 152}).node().Add<RotateUI>(-40);
  // Shares the orb's centre at {0, 152}, so the sparks seem to burst from it. Move both together.
  tower.flash = picture.AddChild("flash", {0, 152})
                    .Add<Particles>(
                        "kit/sparkle",
                        Burst{.count = 30, .seconds = 1.2f, .speed = 620, .gravity = 300, .size = 44, .tint = kLilac});

  // Fills two label fields per row through the Ref parameters, the present factor and its gain, so
  // each row needs its own pair.
  const auto factor = [&](const char* icon, const char* key, float y, Ref<Text>& now, Ref<Text>& next) {
    const StatLabels labels = StatRow(panel, icon, Key(key), y);
    now = labels.value;
    next = labels.gain;
  };
  factor("icons/haul", "resetIncome", -108, tower.currentResetFactorTxt, tower.nextResetFactorTxt);
  factor("icons/sword", "heroDamage", -200, tower.currentResetFactor2Txt, tower.nextResetFactor2Txt);
  tower.resetAboutTxt =
      Label(Box(panel, "kit/inset", {0, -310}, {kInnerWidth, 116}), Key("resetAbout"), {}, {590, 100}, Plain(25));

  const PricedButton reset = PriceButton(panel, "SetReset", Key("resetNow"), "icons/gold", {0, -444}, {540, 110},
                                         Purple, [&tower] { tower.SetReset(); });
  tower.BtnReset = reset.button;
  tower.resetCostsTxt = reset.price;
  // A child of the reset button, so it moves and hides with it.
  tower.UpgradeSign = Icon(reset.button.node(), "kit/badge-up", {-258, 44}, 46).node();
}
