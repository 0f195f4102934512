/*
 * Builds the prize wheel's full screen and its reward popup, and wires both to one WheelOfFortune
 * component. The disc, the popup and the counters hand their nodes and texts to that component,
 * and the buttons call back into it. BuildWheel creates the component before it calls the two
 * helpers, since both write into it. The ready badge and the refill timer sit on the main screen's
 * wheel entrance, so MainScreen must exist before BuildWheel runs.
 */
#include "events/SpinTimer.h"
#include "events/WheelOfFortune.h"
#include "events/WheelSpinRotation.h"
#include "platform/figures/Motion.h"
#include "scenes/MainScreen.h"
#include "scenes/Screens.h"
#include "scenes/kit/GameWidgets.h"
#include "scenes/kit/RewardTile.h"

namespace {

using namespace kit;

constexpr float kSector = WheelSpinRotation::kSectorDegrees;

void BuildDisc(Node& mount, WheelOfFortune& wheel) {
  Rays(mount, {}, 900, kLilac).node().alpha = 0.5f;
  Art(mount, "events/wheel-stand", {0, -310});
  Node& disc = Art(mount, "events/wheel").node();
  wheel.wheelSpinRotation = disc.Add<WheelSpinRotation>();
  // The rotation starts disabled, so the disc stands still until something enables it.
  wheel.wheelSpinRotation->SetEnabled(false);
  for (const Reward& prize : WheelOfFortune::kPrizes) {
    Node& spoke = disc.AddChild("sector");
    // The angle comes from the spoke's place among the disc's children, so a child added to the
    // disc before this loop would shift the prizes.
    spoke.rotation = -kSector * spoke.Index();
    const bool isHero = prize.kind == Reward::kHero;
    Icon(spoke, prize.kind == Reward::kGems ? "icons/gem-event" : prize.Picture(), {0, 190}, isHero ? 112 : 88);
    Label(spoke, isHero ? Key("wheelHero") : prize.Caption(), {0, 122}, {92, 40}, Bold(32));
  }
  wheel.rouletteFocus = Rays(mount, {0, 190}, 220, kPaper).node().Hide();
  Art(mount, "events/wheel-rim");
  Art(mount, "events/wheel-hub");

  // The pointer is pushed aside by each sector's edge.
  Node& pivot = mount.AddChild("pivot", {0, 310});
  Art(pivot, "events/wheel-pointer", {0, -18});
  pivot.Add<Sway>([&disc](float) {
    // For a rotation of zero or more, this is the distance in degrees to the nearest sector edge,
    // which lies halfway between two spokes. The pointer tilts within 8 degrees of it: 3 degrees
    // away gives -3 * 5 = -15, and on the edge itself -24.
    const float toEdge = std::abs(std::fmod(disc.rotation, kSector) - kSector / 2);
    return Transform::Of({}, {1, 1}, -3 * std::max(0.f, 8 - toEdge));
  });
}

void BuildPrizePopup(Scene& scene, WheelOfFortune& wheel) {
  const Window window = Popup(scene, "WheelReward", Key("wheelWon"), 720, "kit/popup-dark");
  // The close button and the collect button share this action, so leaving by the close button
  // collects the prize as well.
  const Action collect = [&wheel] { wheel.GetRouletteReward(); };
  window.close.Instead(collect);
  wheel.GetRewardsMask = window.screen;
  Rays(window.panel, {0, 100}, 460);
  RewardView& tile = RewardTile(window.panel, {0, 100}, 260, "");
  HeroPicture& card = HeroCard(window.panel, {0, 116}, 0.95f);
  Text& name = Label(card.node(), "", {0, -118}, {200, 36}, Bold(27));
  // The captured names are references to widgets in the scene, so the callback works after this
  // function returns, for as long as those widgets live. The card reads prize.which for a hero
  // prize alone.
  wheel.showPrize = [&](const Reward& prize) {
    tile.node().SetActive(prize.kind != Reward::kHero);
    card.node().SetActive(prize.kind == Reward::kHero);
    tile.Show(prize);
    name.Set(prize.Name());
    if (prize.kind == Reward::kHero) card.Show(prize.which);
  };
  wheel.rewardText = Label(window.panel, "", {0, -128}, {600, 110}, Bold(36));
  TextButton(window.panel, "GetRouletteReward", Key("collect"), {0, -254}, {400, 104}, Green, collect);
}

}  // namespace

void BuildWheel(Scene& scene) {
  const Window window = FullScreen(scene, "Wheel", Key("wheelTitle"));
  Node& panel = window.panel;
  WheelOfFortune& wheel = window.screen.AddThe<WheelOfFortune>();
  wheel.closeBtn = window.close;
  Node& mount = panel.AddChild("mount", {0, 170});
  mount.scale = {1.1f, 1.1f};
  BuildDisc(mount, wheel);

  Node& stock = Box(panel, "kit/inset-dark", {0, -384}, {700, 140});
  wheel.spinsCounterText[WheelOfFortune::kOnStock] = Pill(stock, "icons/wheel", {-170, 26}, {324, 60}).amount;
  Text& refill = Pill(stock, "icons/clock", {170, 26}, {324, 60}).amount;
  Label(stock, Key("wheelAbout"), {0, -34}, {660, 50}, Soft(23));

  const LabelledButton spin = TextButton(panel, "PressWheelSpin", Key("wheelSpin"), {0, -548}, {560, 124}, Green,
                                         [&wheel] { wheel.PressWheelSpin(); });
  Node& button = spin.button.node();
  spin.label.node().position.x = -46;
  spin.label.node().size.x = 240;
  wheel.SpinBtn = spin.button;
  wheel.spinsCounterText[WheelOfFortune::kOnButton] =
      Label(Box(button, "kit/price", {170, 5}, {176, 70}), "", {}, {160, 50}, Gold(34));
  // The gift and the video mark take the same place on the button, so they would overlap if both
  // were active.
  wheel.freeSpinTxtObj = Icon(button, "icons/gift", {-214, 5}, 72).node();
  wheel.videoSpinObj = button.AddChild("video", {-214, 5});
  Icon(*wheel.videoSpinObj, "icons/no-ads", {}, 52);
  VideoMark(*wheel.videoSpinObj, {}, 76);
  BuildPrizePopup(scene, wheel);

  // The stock refills while the wheel's button is there to show it, which is in the event areas.
  Node& entrance = The<MainScreen>()->wheel->node();
  wheel.WheelReadyToSpinSign = Badge(entrance, {27, 28});
  entrance.Add<SpinTimer>().spinTimerText = refill;
}
