/*
 * Builds the popup for gold earned while the player was away. It holds two views in the same
 * place, one for the plain amount and one for the doubled, and every way out of the popup but the
 * video button runs the same collect action.
 */
#include "scenes/MainScreen.h"
#include "scenes/Screens.h"
#include "scenes/kit/GameWidgets.h"
#include "shop/ItemSpawner.h"
#include "state/PlayerStats.h"

using namespace kit;

void BuildOffline(Scene& scene) {
  PlayerStats& stats = *The<PlayerStats>();
  const Window window = Popup(scene, "Offline", Key("offlineTitle"), 780);
  Node& panel = window.panel;
  stats.OfflineCashPopup = window.screen;

  Art(panel, "boosts/offline", {0, 188});
  stats.offlinetime_text = Label(panel, "", {0, 36}, {kInnerWidth, 40}, Plain(27));
  stats.offlineGold_slider = Bar(panel, {0, -8}, {560, 36}, "kit/bar-blue");

  // Writes the new node and its amount label into the given fields of PlayerStats.
  const auto view = [&](Ref<Node>& display, Ref<Text>& amount) -> Node& {
    display = panel.AddChild("view");
    Node& box = Box(*display, "kit/inset-dark", {0, -118}, {kInnerWidth, 150});
    Rays(box, {-170, 0}, 190);
    FollowingSide(Icon(box, "icons/gold-pile", {-170, 0}, 116));
    Label(box, Key("offlineEarned"), {90, 38}, {360, 34}, Soft(25));
    amount = Label(box, "", {90, -16}, {360, 70}, Gold(60));
    return *display;
  };
  // The coins belong to the main screen, not to the popup, so they do not depend on the popup
  // staying open.
  ItemSpawner& coins = Spawner(The<MainScreen>()->node(), "icons/gold", {0, -130}, {-120, scene.canvas().Top() + 90});
  const Action collect = [&stats, &coins] {
    // The view that is active decides what is paid out, so just one should be active.
    stats.X2OfflineCashDisplay->IsActive() ? stats.GetOfflineCashX2() : stats.GetOfflineCash();
    coins.StartCoinAnimation();
  };

  Node& single = view(stats.offlineCashDisplay, stats.offlinecash_text);
  TextButton(single, "GetOfflineCash", Key("collect"), {-162, -276}, {308, 108}, Golden, collect);
  VideoButton(single, 3, Key("offlineDouble"), {162, -276}, {308, 108}, Green);
  Node& doubled = view(stats.X2OfflineCashDisplay, stats.x2Offlinecash_text).Hide();
  TextButton(doubled, "GetOfflineCashX2", Key("offlineCollectDouble"), {0, -276}, {440, 108}, Golden, collect);
  // Closing the popup collects as well, so the gold is not left behind.
  window.close.Instead(collect);
}
