/*
 * Buys the shop's offers by tapping their buttons and checks prices, contents and when an offer is
 * closed. Each test starts a Game from a Save, then reads the static game state, or sets it to
 * reach an exact balance. Several tests also call BuyBundle directly, which passes by the button,
 * to show that the purchase itself refuses what the button would not allow.
 */
#include "shop/Shop.h"

#include <gmock/gmock.h>

#include "heroes/HeroFunctions.h"
#include "platform/engine/Scene.h"
#include "platform/storage/Localization.h"
#include "progression/ItemBonus.h"
#include "state/BackendAuthentication.h"
#include "state/PlayerStats.h"
#include "support/Game.h"

namespace {

using State = GameState;

int Owned(int item) { return ItemBonus::gvItemArray[item][ItemColumn::Owned]; }
std::string Select(int n) { return "SetBundle:" + std::to_string(n); }

// Area 6 is the event's; ClearAreaFarms(1) leads back to the main area. The wait lets the change
// of area finish before anything is tapped.
void EnterEvent(Game& game) {
  The<PlayerStats>()->BeginFarmEvent();
  The<HeroFunctions>()->ClearAreaFarms(6);
  game->Wait(1);
}

TEST(Shop, ItemsCostTheirPriceAndNeverMoreThanThereIs) {
  const struct {
    int n, item, price;
  } kCases[] = {{6, 4, 500},   {7, 5, 900},   {8, 6, 2000},   {9, 10, 70},   {10, 11, 400},
                {11, 15, 400}, {12, 19, 300}, {13, 20, 1800}, {14, 21, 3000}};
  Game game;
  game.Start(Save().Caves(1));
  game->Tap("OpenShop");
  for (const auto [n, item, price] : kCases) {
    SCOPED_TRACE(n);
    // One gem short, then exactly enough: offer 6 is tried with 499 gems and bought with 500.
    State::gvSuperCash = price - 1;
    game->Tap(Select(n));
    EXPECT_EQ(game.Text("bundle_costs"), std::to_string(price));
    EXPECT_FALSE(game->CanTap("BuyBundle"));
    ++State::gvSuperCash;
    game.Tap({"Close", Select(n), "BuyBundle"});
    // With nothing left, a second purchase must neither add an item nor take the balance below
    // zero.
    The<Shop>()->BuyBundle();
    EXPECT_EQ(Owned(item), 1);
    EXPECT_EQ(State::gvSuperCash, 0);
  }

  // A price that was too high a moment ago does not hold up what is free.
  game.Tap({Select(14), "Close", Select(19), "BuyBundle"});
  EXPECT_TRUE(State::gvIsNoAdsActive);
  EXPECT_EQ(game.Text("shopGems_text"), "500");
}

TEST(Shop, GemPacksAreGrantedOnThePress) {
  Game game;
  game.Start(Save());
  game->Tap("OpenShop");
  int pack = 0;
  for (const int gems : {300, 800, 1700, 3600, 9500, 20000}) {
    // Starts each pack from zero, so the balance afterwards is that pack alone.
    State::gvSuperCash = 0;
    game->Tap("BuyBundle:SuperCash" + std::to_string(++pack));
    // A later report of a purchase must add nothing: after the first pack the balance stays 300,
    // not 600.
    The<BackendAuthentication>()->GetPurchasedItem("Gems300");
    EXPECT_EQ(State::gvSuperCash, gems);
  }
}

TEST(Shop, SpecialOffersGrantTheirContentsAndCloseForGood) {
  // An item or hero of 0 means that the offer has none. `closes` tells whether it can be bought
  // only once.
  const struct {
    int n, gems, item, hero, premium;
    bool closes;
  } kCases[] = {{1, 0, 0, 0, 3, true},
                {2, 0, 10, 0, 0, true},
                {3, 1000, 11, 20, 0, true},
                {4, 1000, 19, 40, 0, false},
                {19, 500, 0, 0, 0, true}};
  for (const auto [n, gems, item, hero, premium, closes] : kCases) {
    SCOPED_TRACE(n);
    Game game;
    game.Start(Save().Caves(1).Hero(1, 1, 1));
    const double income = State::gvIdleCash;
    game.Tap({"OpenShop", Select(n), "BuyBundle"});
    // Offer 4 may be bought again, so a second call would rightly grant its contents twice.
    if (closes) The<Shop>()->BuyBundle();
    EXPECT_DOUBLE_EQ(State::gvIdleCash, income * (n <= 2 ? 3 : 1));

    // The checks after this see what was saved, not just what the purchase left in memory.
    game.Restart();
    EXPECT_EQ(State::gvSuperCash, gems);
    EXPECT_EQ(Owned(item), item > 0);
    EXPECT_EQ(State::gvHeroArray.back()[HeroColumn::Id], hero > 0 ? hero : 1);
    EXPECT_EQ(ItemBonus::gvPremiumDoubleCash, premium);
    // The restart may open this popup, which has to go before the shop can be tapped.
    if (game.IsOpen("Offline")) game->Tap("GetOfflineCash");
    game->Tap("OpenShop");
    EXPECT_EQ(game->CanTap(Select(n)), !closes);
  }
}

TEST(Shop, TheEventShopTakesMainGemsAndGivesEventGems) {
  Game game;
  game.Start(Save().Caves(5).Set("SuperCash", 750));
  EnterEvent(game);
  game->Tap("OpenShop");
  EXPECT_EQ(game.TopScreen(), "EventShop");
  game.Tap({Select(20), "BuyBundle", Select(21), "BuyBundle", Select(22), "BuyBundle"});
  EXPECT_EQ(game.Text("gems_text"), "10");
  EXPECT_EQ(State::gvEventGems, 1600);

  // The last Select only opens the details. Two purchases make the factor 3 * 3 = 9, and the next
  // would make it 27, hence "x9x27" below.
  game.Tap({Select(24), "BuyBundle", Select(24), "BuyBundle", Select(24)});
  for (const std::string where : {"eventBundle", "eventBundleDetails"}) {
    for (const std::string factor : {"Factor1Txt", "Factor2Txt"}) {  // Of income and of damage.
      EXPECT_EQ(game.Text(where + "Current" + factor) + game.Text(where + "Next" + factor), "x9x27") << where + factor;
    }
  }
  game->Tap("Close");
  EXPECT_EQ(Owned(3), 10);

  game.Tap({"Close", Select(23), "BuyBundle"});
  // The repeated call must change nothing: item 3 goes from 10 to 13 by the one purchase.
  The<Shop>()->BuyBundle();
  EXPECT_FALSE(game->CanTap(Select(23)));
  EXPECT_EQ(Owned(3), 13);
  EXPECT_EQ(State::gvEventHeroArray.back()[HeroColumn::Id], 38);
  EXPECT_EQ(State::gvChestArray[3], 1);
  EXPECT_EQ(State::gvEventGems, 16'600);
}

TEST(Shop, TheNewPlayersOfferStaysInTheMainAreasAndLastsOneDay) {
  Game game;
  game.Start(Save().Caves(5));
  game->Wait(2);
  EXPECT_EQ(game.Text("npBundleTimerText"), "23h59m");
  EnterEvent(game);
  EXPECT_FALSE(game->CanTap(Select(3)));
  The<HeroFunctions>()->ClearAreaFarms(1);
  game->Wait(1);
  if (game.IsOpen("Offline")) game->Tap("GetOfflineCash");

  game->Tap(Select(3));
  // The offer runs out while its dialog is open, and buying must then grant nothing.
  game->MoveClock(kDay);
  The<Shop>()->BuyBundle();
  EXPECT_EQ(State::gvSuperCash, 0);
  // Turning the clock back does not revive an offer that has run out.
  game->MoveClock(-kDay);
  game->Wait(1);
  game.Tap({"Close", "OpenShop"});
  EXPECT_FALSE(game->CanTap(Select(3)));
}

TEST(Shop, EveryOfferFitsItsDialogInEveryLanguage) {
  for (const LanguageInfo& language : kLanguages) {
    Game game;
    game.Start(Save().Caves(5));
    Host().localization->SetLanguage(language.language);
    game->scene().AnnounceLanguage();
    for (int n = 1; n <= 24; ++n) {
      // Offers 20 to 24 belong to the event shop. The event is entered once, and the loop stays
      // there to its end.
      if (n == 20) EnterEvent(game);
      The<PlayerStats>()->OpenShop();
      The<Shop>()->SetBundle(n);
      for (const Player::SeenText& text : game->Texts()) EXPECT_FALSE(text.overflow) << text.text;
      The<Shop>()->dialog->Hide();
    }
  }
}

}  // namespace
