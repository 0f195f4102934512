/*
 * Builds the chest opening show and the popup with a chest's contents and odds. The opening is
 * driven by time: every Motion callback works out its pose from the seconds it is given, with
 * kRattle as the common moment when the chest bursts. The glow rays, the chest and the cards all
 * take their cue from that moment, so changing it shifts the whole show together. ChestOpening
 * receives the chest image, card slots and fireworks, and ChestCardInfos the picture, amount and
 * odds labels.
 */
#include "platform/figures/Motion.h"
#include "platform/figures/Particles.h"
#include "progression/ChestCardInfos.h"
#include "progression/ChestOpening.h"
#include "scenes/MainScreen.h"
#include "scenes/Screens.h"
#include "shop/effects/Bounce.h"

using namespace kit;

namespace {

constexpr float kRattle = ChestOpening::kRattleSeconds;
constexpr Vec2 kChestAt{0, -320}, kCardsAt{0, 250};

// Progress through a time span, held between 0 and 1. With from 2 and length 0.4, second 2.1 gives
// 0.25. The length must not be zero.
float Share(float seconds, float from, float length) { return std::clamp((seconds - from) / length, 0.f, 1.f); }

// Shakes ever harder, then springs open.
void Rattle(Node& chest, float seconds) {
  // Strain climbs from 0 to 1 and drops back to 0 at the burst, which stops the shaking at once.
  // From then on only the spring moves the chest.
  const float strain = seconds < kRattle ? seconds / kRattle : 0, since = seconds - kRattle;
  // The chest is pressed down to 0.88 of its height just before the burst and jumps to 1.3 at it.
  // The swing then dies away, with about a twentieth left after half a second.
  const float spring = since < 0 ? -0.12f * strain : 0.3f * std::exp(-6 * since) * std::cos(18 * since);
  chest.rotation = 9 * strain * std::sin(46 * seconds);
  // The width changes by half as much in the opposite direction, so the chest seems to keep its
  // bulk while it stretches.
  chest.scale = {1 - spring / 2, 1 + spring};
}

// A card flies from the chest to its slot face down, and turns over there.
ChestOpening::Slot BuildSlot(Node& slots, int index) {
  Node& slot = slots.AddChild("slot");
  Image& shine = Rays(slot, {}, 380);
  Node& flier = slot.AddChild("flier");
  Image& card = Art(flier, "cards/back");
  Text& name = Label(card.node(), "", {0, -84}, {146, 40}, Bold(20));
  Node& newSign = Icon(card.node(), "shop/burst", {-56, 100}, 84).node();
  newSign.rotation = 12;
  Label(newSign, Key("chestNewCard"), {0, 1}, {66, 30}, Bold(21));
  Node& back = Art(flier, "cards/back").node();

  // Each card starts 0.2 seconds after the one before. Card 2 leaves at kRattle + 0.5, lands 0.4
  // later and has turned over 0.75 after leaving. Index and start are captured by value because
  // they end with this call, while the references lead to nodes in the scene.
  flier.Add<Motion>([&, index, start = kRattle + 0.1f + 0.2f * index](Node& node, float seconds) {
    const float flown = Smooth(Share(seconds, start, 0.4f)), turned = Share(seconds, start + 0.45f, 0.3f);
    const float size = Lerp(0.2f, 1.f, flown) + 0.2f * std::sin(kPi * turned);
    // Puts the chest's place into the slot's own coordinates. The slot position is read on each
    // call, so the flight still starts at the chest if the slots are laid out after this function.
    node.position = (kChestAt - kCardsAt - slot.position) * (1 - flown);
    node.rotation = (index % 2 ? 200 : -200) * (1 - flown);
    // The width follows the cosine to fake a turn in depth. The floor of 0.02 keeps the scale from
    // reaching zero when the card is edge-on.
    node.scale = {size * std::max(std::abs(std::cos(kPi * turned)), 0.02f), size};
    node.alpha = flown > 0;
    // Back and face swap at the half turn, when the card is at its narrowest and the change can't
    // be seen.
    back.alpha = turned < 0.5f;
    card.node().alpha = turned >= 0.5f;
    shine.node().alpha = turned * 0.8f;
  });
  return {slot, card, shine, name, newSign};
}

}  // namespace

void BuildChestOpening(Scene& scene) {
  const Window window = FullScreen(scene, "ChestOpening", "");
  Node& panel = window.panel;
  ChestOpening& opening = window.screen.AddThe<ChestOpening>();
  opening.txtChestTitle = window.title;
  // The main screen, its cards button and that button's icon must be built before this function
  // runs.
  opening.naviIconBounce = The<MainScreen>()->cards->node().Child("icon").Get<NaviIconBounce>();

  Icon(panel, "kit/glow", kChestAt, 900).tint = Color::Hex(0xffc455, 0.6f);
  Rays(panel, kChestAt, 1100, Color::Hex(0xffe066, 0.8f)).node().Add<Motion>([](Node& rays, float seconds) {
    rays.scale = Vec2{1, 1} * (0.3f + 0.7f * Smooth(Share(seconds, kRattle, 0.3f)));
  });
  for (const float side : {-1, 1}) {
    Icon(panel, "icons/gold-pile", kChestAt + Vec2{side * 196, -108}, 116);
    Icon(panel, "icons/gem", kChestAt + Vec2{side * 272, -132}, 48).node().rotation = side * -20;
  }
  opening.chestImage = Icon(panel, "", kChestAt, 370);
  opening.chestImage->node().Add<Motion>(Rattle);
  const auto firework = [&](const char* picture, Burst burst) {
    opening.fireworks.emplace_back(panel.AddChild("firework", kChestAt).Add<Particles>(picture, burst));
  };
  firework("icons/gold", {.count = 26, .seconds = 1.3f, .speed = 900, .gravity = 700, .size = 52, .growth = -0.3f});
  firework("kit/sparkle", {.count = 30, .seconds = 1.1f, .speed = 1100, .size = 56, .tint = kPaper});

  Node& slots = panel.AddChild("slots", kCardsAt);
  for (int index = 0; index < std::ssize(opening.CardSlots); ++index)
    opening.CardSlots[index] = BuildSlot(slots, index);
  TextButton(panel, "Close", Key("collect"), {0, -600}, {400, 108}, Green,
             [&screen = window.screen] { screen.Hide(); });
}

void BuildChestInfo(Scene& scene) {
  const Window window = Popup(scene, "ChestInfo", "", 1040);
  Node& panel = window.panel;
  ChestCardInfos& infos = window.screen.AddThe<ChestCardInfos>();
  infos.txtChestTitle = window.title;

  Node& box = Box(panel, "kit/inset-dark", {0, 320}, {kInnerWidth, 240});
  Rays(box, {-180, 0}, 240);
  infos.chestImage = Icon(box, "", {-180, 4}, 216);
  infos.txtCardAmount = Label(box, "", {122, 56}, {350, 50}, Gold(36));
  Label(box, Key("chestOdds"), {122, -30}, {340, 110}, Soft(25));
  for (int tier = 1; tier <= Card::kTiers; ++tier) {
    const Vec2 at{(tier - 1) % 3 * 210.f - 210, tier <= 3 ? 56.f : -274.f};
    // Every chest shows the same sample pictures, since only the tier varies here.
    Node& card = Art(panel, Card{1, tier}.Picture(), at).node();
    Label(card, "Tier " + std::to_string(tier), {0, -84}, {140, 32}, Bold(24));
    Box(card, "kit/plate", {0, -156}, {130, 46});
    infos.txtOdds[tier - 1] = Label(card, "", {0, -156}, {120, 42}, Gold(30));
  }
}
