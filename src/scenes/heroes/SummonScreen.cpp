/*
 * Builds the screen where heroes are summoned: a wheel, three price tiers, a reveal for one hero
 * and a grid for nine. The tier buttons call HeroFunctions, SummonShow receives the nodes used in
 * the show, and PlayerStats receives the buttons and amount texts. BuildSummon creates SummonShow
 * before the helpers that write into it. The two displays are layers of the whole screen, not of
 * the panel, and start hidden.
 */
#include "heroes/HeroAlbum.h"
#include "heroes/HeroFunctions.h"
#include "heroes/HeroPoolRotation.h"
#include "heroes/NewHeroRotation.h"
#include "heroes/SummonShow.h"
#include "platform/figures/Motion.h"
#include "platform/figures/Particles.h"
#include "scenes/Screens.h"
#include "scenes/heroes/HeroWidgets.h"
#include "scenes/kit/GameWidgets.h"
#include "shop/AdPlacements.h"
#include "shop/effects/ScaleEffect.h"
#include "state/PlayerStats.h"

namespace {

using namespace kit;

constexpr Vec2 kWheelAt{0, 227};
constexpr Burst kSparkles{.count = 26, .seconds = 1.2f, .speed = 700, .gravity = 260, .size = 46, .tint = kGold};

// Shares its name with the prize wheel's builder, but sits in the unnamed namespace and takes
// other parameters. The rotation component is on the wheel node itself and receives the hidden
// glow as its Runes.
void BuildWheel(Node& panel, SummonShow& show) {
  Node& wheel = panel.AddChild("wheel", kWheelAt);
  Art(wheel, "summon/wheel-outer");
  Art(wheel, "summon/wheel-inner");
  Node& runes = wheel.AddChild("glow").Hide();
  Rays(runes, {}, 620, Color::Hex(0x8ff7ff));
  Icon(runes, "kit/glow", {}, 420);
  Art(wheel, "summon/crystal").node().Add<Sway>([](float seconds) {
    // The sine repeats after pi seconds, so the crystal drifts 7 units up and down about every 3.1
    // seconds.
    return Transform::Of({0, 7 * std::sin(2 * seconds)});
  });
  show.heroPoolRotation = wheel.Add<HeroPoolRotation>();
  show.heroPoolRotation->Runes = runes;
}

void BuildTiers(Node& buttons, PlayerStats& stats) {
  const struct {
    HeroFunctions::Tier tier;
    const char *operation, *emblem, *stars, *currency, *price, *ninePrice;
    // These are references to the fields of PlayerStats, so assigning to row.one and row.nine in
    // the loop fills those fields directly.
    Ref<Button>&one, &nine;
  } tiers[] = {
      {HeroFunctions::kLow, "NewLowHero", "summon/tier-low", "1-2", "icons/ticket", "1", "9", stats.btnNewLowHero,
       stats.btnNewLowHeroX9},
      {HeroFunctions::kMid, "NewMidHero", "summon/tier-mid", "3-6", "icons/gem", "100", "900", stats.btnNewMidHero,
       stats.btnNewMidHeroX9},
      {HeroFunctions::kTop, "NewTopHero", "summon/tier-top", "5-6", "icons/gem", "500", "4500", stats.btnNewTopHero,
       stats.btnNewTopHeroX9},
  };
  for (const auto& row : tiers) {
    const HeroFunctions::Tier tier = row.tier;
    // With tier values of 0, 1 and 2 the columns stand at x = -260, 0 and 260.
    Node& column = Box(buttons, "kit/inset-dark", {(tier - 1) * 260.f, -505}, {250, 350});
    if (tier == HeroFunctions::kLow) stats.LowHeroBtnAnimObj = Rays(column, {0, 168}, 250).node();
    Art(column, row.emblem, {0, 168});
    Label(column, row.stars, {-24, 78}, {90, 40}, Bold(34));
    Icon(column, "icons/star", {38, 80}, 42);
    // This helper captures by reference because it is called only within the same pass of the
    // loop. The actions handed to it live on in the buttons, so they copy the tier instead.
    const auto button = [&](const std::string& name, Words words, float y, Hue hue, const char* price, Action action) {
      const PricedButton made =
          PriceButton(column, name, std::move(words), row.currency, {0, y}, {226, 100}, hue, std::move(action));
      made.price.Set(price);
      // The gem icons are registered as currency images; the ticket icon is left out.
      if (tier != HeroFunctions::kLow) FollowingSide(made.icon);
      return made;
    };
    const PricedButton one = button(row.operation, Key("navSummon"), -4, tier == HeroFunctions::kLow ? Green : Purple,
                                    row.price, [tier] { The<HeroFunctions>()->NewHero(tier); });
    row.one = one.button;
    // The std::string is needed because two character pointers can't be added. The low tier gives
    // the name "NewLowHerox9".
    row.nine = button(row.operation + std::string("x9"), "x9", -112, Blue, row.ninePrice, [tier] {
                 The<HeroFunctions>()->NewHerox9(tier);
               }).button;
    // Only the low tier passes its single price text and icon to PlayerStats. The prices of the
    // other tiers are not handed on here and keep the text set above.
    if (tier != HeroFunctions::kLow) continue;
    stats.lowHeroBtn_text = one.price;
    stats.lowHeroCostIcon = one.icon.node();
  }
  stats.dailyHeroBtn =
      VideoButton(buttons, ad::kDailyHero, Key("summonDaily"), {0, -160}, {400, 96}, Green).button.node();
}

// Makes a hidden layer of the screen's full size with a shade at 0.86 opacity and a Blocker. What
// is built on it stays unseen until the layer is shown.
Node& Curtain(Node& screen, const char* name) {
  Node& curtain = screen.AddChild(name, {}, screen.size).Hide();
  curtain.Add<Shade>(Color::Hex(0x1f0c26, 0.86f));
  curtain.Add<Blocker>();
  return curtain;
}

void BuildReveal(Node& screen, SummonShow& show) {
  show.HeroDisplay = Curtain(screen, "reveal");
  Node& stage = show.HeroDisplay->AddChild("stage");
  // The effect is on the stage, not on the curtain, so the shade is not part of what it scales.
  stage.Add<ScaleEffect>();
  Text& name = Label(Box(stage, "kit/ribbon", {0, 448}, {560, 110}), "", {0, 13}, {416, 60}, Bold(46));
  name.NameAfter("buyHeroName_text");
  show.portrait = HeroOnPedestal(stage, stage, {0, -70}, name);
  show.buyHeroEffect2 = stage.AddChild("sparkles", {0, 140}).Add<Particles>("kit/sparkle", kSparkles);
  // The hero id is read at the tap, not when the screen is built, so one touch area serves
  // whichever hero the show holds then.
  Touchable(stage, "OpenNewHeroCloseUp", {0, 150}, {380, 440},
            [&show] { The<HeroAlbum>()->OpenNewHeroCloseUp(show.heroID); });
  show.welcome = TextButton(stage, "CloseHeroDisplay", Key("summonWelcome"), {0, -450}, {400, 108}, Green, [&show] {
                   show.CloseHeroDisplay();
                 }).button.node();
}

void BuildNine(Node& screen, SummonShow& show) {
  Node& display = Curtain(screen, "nine");
  show.HeroX9Display = display;
  Node& cards = display.AddChild("cards", {0, 40});
  for (int i = 0; i < 9; ++i) {
    // The remainder gives the column and the quotient the row, from the top left. Slot 0 stands at
    // (-246, 334), slot 5 at (246, 0) and slot 8 at (246, -334).
    Node& slot = cards.AddChild("slot", {(i % 3 - 1) * 246.f, (1 - i / 3) * 334.f});
    Node& back = Art(slot, "cards/back", {0, -10}, {208, 290}).node();
    back.Add<NewHeroRotation>();
    Node& front = slot.AddChild("front").Hide();
    front.Add<ScaleEffect>();
    HeroPicture& card = HeroCard(front, {}, 0.96f);
    Text& name = Label(card.node(), "", {0, -118}, {200, 36}, Bold(28));
    Particles& sparkles = front.Add<Particles>(
        "kit/sparkle", Burst{.count = 14, .seconds = 0.7f, .speed = 520, .size = 34, .tint = kGold});
    // A slot pairs the card's back with its hidden front and a callback that fills the front. The
    // callback takes an id from 1 upwards, hence heroID - 1 for the name, and plays the sparkles
    // at once, so it suits the moment the front appears.
    show.slots.push_back({back, front, [&card, &name, &sparkles](int heroID) {
                            card.Show(heroID);
                            name.Set(HeroFunctions::gvHeroNamesList[heroID - 1]);
                            sparkles.Play();
                          }});
  }
  // This calls the same CloseHeroDisplay as the reveal of a single hero, so that method has to
  // cope with either display being open.
  show.ShowX9Heroes =
      TextButton(display, "CloseX9HeroesDisplay", Key("summonWelcome"), {0, -560}, {400, 108}, Green, [&show] {
        show.CloseHeroDisplay();
      }).button;
}

}  // namespace

void BuildSummon(Scene& scene) {
  PlayerStats& stats = *The<PlayerStats>();
  // HeroFunctions gets a canvas node of its own, so it does not depend on the summon screen being
  // shown.
  scene.canvas().AddChild("roster").AddThe<HeroFunctions>();
  const Window window = FullScreen(scene, "Summon", Key("navSummon"), "summon/hall");
  Node &screen = window.screen, &panel = window.panel;
  SummonShow& show = screen.AddThe<SummonShow>();
  BuildWheel(panel, show);

  const AmountPill tickets = Pill(panel, "icons/ticket", {-290, panel.Top() - 170});
  stats.herotickets_text = tickets.amount;
  const AmountPill castleKeys = Pill(panel, "icons/key", {0, panel.Top() - 170});
  stats.castlekeys_text = castleKeys.amount;
  // The ticket and key pills go into the list for the main area, and the event notice below into
  // the one for the event areas. They take up the same strip of the panel. The gem pill on the
  // right is in neither list.
  stats.mainAreaObjects.insert(stats.mainAreaObjects.end(), {tickets.node, castleKeys.node});
  const AmountPill gems = Pill(panel, "icons/gem", {290, panel.Top() - 170});
  FollowingSide(gems.icon);
  stats.heropool_supercash_text = gems.amount;
  stats.eventAreaObjects.emplace_back(
      Label(panel, Key("summonEventInfo"), {0, panel.Top() - 172}, {370, 64}, Bold(23)).node());

  // This must be set before BuildTiers, which adds its columns to the node.
  show.buttons = panel.AddChild("buttons");
  BuildTiers(*show.buttons, stats);
  BuildReveal(screen, show);
  BuildNine(screen, show);

  const AmountPill keys = Pill(screen, "icons/key", {}, {170, 64});
  show.newcastlekeys_text = keys.amount;
  show.NewCastleKeys = keys.node.Hide();
  // They rise beside the button that welcomes the heroes, which stands lower under nine cards than under one.
  keys.node.Add<Motion>(
      [&show](Node& node, float seconds) {
        const Node& welcome = show.HeroX9Display->IsActive() ? show.ShowX9Heroes->node() : *show.welcome;
        // Over its 2 seconds the pill rises from 20 below the button's centre to 40 above it. It
        // stays fully opaque until about 1.67 seconds, and then fades to nothing by the end.
        node.position = {290, welcome.position.y - 20 + 30 * seconds};
        node.alpha = std::min(1.f, 3 * (2 - seconds));
      },
      2);
  show.LockedScreen = screen.AddChild("locked", {}, screen.size).Hide().Add<Blocker>().node();
}
