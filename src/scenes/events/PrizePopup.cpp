/*
 * Builds a popup with an empty picture, amount and description over rays and sparkles, and returns
 * references to them for the caller to fill. The button hides the popup; callers add further
 * actions with Then.
 */
#include "scenes/events/PrizePopup.h"

using namespace kit;

PrizePopup BuildPrizePopup(Scene& scene, std::string name, Words title, std::string buttonName, Words buttonWords) {
  const Window window = Popup(scene, std::move(name), std::move(title), 720);
  Node& stage = Box(window.panel, "kit/inset-dark", {0, 90}, {kInnerWidth, 370});
  Rays(stage, {0, 8}, 350);
  Icon(stage, "kit/glow", {0, 8}, 300).tint = kGold;
  for (const Vec2 at : {Vec2{-240, 110}, {-190, -20}, {-256, -112}, {210, 120}, {258, 10}, {196, -104}}) {
    Badge(stage, at, "kit/sparkle").Show();
  }
  // The values follow the order of the fields in PrizePopup.
  return {window.screen, Icon(stage, "", {0, 24}, 170), Label(stage, "", {0, -118}, {300, 70}, Gold(56)),
          Label(window.panel, "", {0, -148}, {kInnerWidth - 20, 84}, Plain(30)),
          TextButton(window.panel, std::move(buttonName), std::move(buttonWords), {0, -256}, {420, 104}, Green,
                     [&screen = window.screen] { screen.Hide(); })
              .button};
}
