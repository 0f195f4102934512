#include <gmock/gmock.h>

#include "heroes/HeroFunctions.h"
#include "heroes/HeroTrainingTutorial.h"
#include "platform/engine/Node.h"
#include "platform/figures/Figure.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "progression/CardManager.h"
#include "progression/RandomBoostTimer.h"
#include "progression/ResearchManager.h"
#include "shop/Guide.h"
#include "shop/MapTutorial.h"
#include "state/PlayerStats.h"
#include "support/Game.h"

namespace {

using State = GameState;

// Taps the one button that the guide allows, or waits if there is none. Returns its name.
std::string FollowOneStep(Game& game) {
  game->Wait(0.3);
  const std::vector<Player::SeenButton> buttons = game->Buttons();
  if (!game.IsOpen("Tutorial") || buttons.empty()) return "";
  EXPECT_EQ(buttons.size(), 1) << "beside " << buttons[0].name;
  game->Tap(buttons[0].name);
  return buttons[0].name + " ";
}

std::string Follow(Game& game, int mostTaps = 99) {
  std::string taps;
  for (int turn = 0; turn < 400 && mostTaps > 0 && game.IsOpen("Tutorial"); ++turn) {
    const std::string tap = FollowOneStep(game);
    mostTaps -= !tap.empty();
    taps += tap;
  }
  return taps;
}

TEST(FirstTutorial, LeadsByTapsAloneAndOnToThreeCavesWithHeroes) {
  Game game;
  game.Start();
  EXPECT_EQ(Follow(game),
            "Next NewFarmWithCash OpenSummon NewLowHero CloseHeroDisplay Close OpenCaveHeroes SetHeroInFarm Close "
            "OpenHeroUpgrade UpgradeHeroLvl Close Next ");
  ASSERT_TRUE(State::gvIsTutorialDone);
  EXPECT_EQ(game->TakeJournal().events.at(0).values["session_id"], "1");
  EXPECT_TRUE(game->CanTap("OpenShop#4"));  // The three in the top bar have joined the one below.

  for (const std::string cave : {"2", "3"}) {
    ASSERT_TRUE(game.WaitUntil([&] { return game->CanTap("NewFarmWithCash"); }, 90));
    game.Tap({"NewFarmWithCash", "OpenCaveHeroes#" + cave, "OpenSummon", "NewLowHero"});
    game->Wait(4);
    game.Tap({"CloseHeroDisplay", "Close", "SetHeroInFarm", "Close"});
  }
  EXPECT_THAT(std::span(State::gvFarmHeroListArray).first(3), testing::ElementsAre(1, 2, 3));
}

TEST(FirstTutorial, CanBeFinishedAfterQuittingAtAnyStep) {
  for (int taps = 0; taps < 13; ++taps) {
    for (const double idle : {0.0, 9.0}) {
      SCOPED_TRACE(testing::Message() << "after " << taps << " taps and " << idle << " s");
      Game game;
      game.Start();
      Follow(game, taps);
      game->Wait(idle);
      game.Restart(kHour);
      Follow(game);
      ASSERT_TRUE(State::gvIsTutorialDone);
      EXPECT_EQ(State::CavesBought(), 1);
      EXPECT_EQ(State::gvHeroArray.size(), 2);
      EXPECT_EQ(State::gvHeroTickets, 0);
      EXPECT_EQ(State::gvSessionID, 2);
      EXPECT_TRUE(game->CanTap("OpenMap"));
    }
  }
}

TEST(FirstTutorial, CanBeFinishedFromASaveWithACaveButNeitherTicketNorHero) {
  Game game;
  game.Start(Save().Caves(1).Set("IsTutorialDone", false).Set("HeroTickets", 0));
  Follow(game);
  EXPECT_TRUE(State::gvIsTutorialDone);
}

Save WithAllBuildingsDue() {
  Save save = Save().Caves(1).Hero(1, 199, 1).Set("Cash", 1e17);
  for (const char* flag :
       {"IsHeroTrainingTutorialDone", "IsCastleTutorialDone", "IsLibraryTutorialDone", "IsResetTutorialDone"})
    save.Set(flag, false);
  return save;
}

bool KnowsAllBuildings() {
  return HeroTrainingTutorial::gvIsHeroTrainingTutorialDone && MapTutorial::gvIsCastleTutorialDone &&
         MapTutorial::gvIsLibraryTutorialDone && MapTutorial::gvIsResetTutorialDone;
}

// Like a player, closes whatever is open when the guide has nothing to say.
void FollowAllLessons(Game& game) {
  for (int turn = 0; turn < 12; ++turn) {
    game->Wait(0.1);
    Follow(game);
    if (game.TopScreen() != "Main") game->Tap("Close");
  }
}

TEST(MapTutorials, FourThatFallDueTogetherComeInTurnAndSurviveQuitting) {
  for (int taps = 0; taps <= 7; ++taps) {
    SCOPED_TRACE(taps);
    Game game;
    game.Start(WithAllBuildingsDue());
    The<PlayerStats>()->AddCastleKeys(10);
    game.Tap({"OpenHeroUpgrade", "UpgradeHeroLvl"});
    EXPECT_THAT(game->Screens(), testing::ElementsAre("Main", "Tutorial"));
    Follow(game, taps);
    game.Restart();
    FollowAllLessons(game);
    EXPECT_TRUE(KnowsAllBuildings());
    EXPECT_EQ(game.TopScreen(), "Main");
  }
}

TEST(MapTutorials, WaitForAnOpenPopupAndForTheEndOfAnEventVisit) {
  Game game;
  game.Start(Save().Set("IsResetTutorialDone", false).Set("Cash", 1e17));
  PlayerStats& stats = *The<PlayerStats>();
  game.Tap({"OpenElevator", "UpdateElevatorLvl"});
  EXPECT_EQ(game.TopScreen(), "Elevator");
  stats.BeginFarmEvent();
  The<HeroFunctions>()->ClearAreaFarms(6);
  game->Wait(1);
  EXPECT_EQ(game.TopScreen(), "Main");
  The<HeroFunctions>()->ClearAreaFarms(1);
  game->Wait(0.1);
  EXPECT_EQ(Follow(game), "OpenMap OpenResetTower Next ");
  EXPECT_TRUE(MapTutorial::gvIsResetTutorialDone);
}

// The library opens while the player looks at a cave's heroes.
TEST(MapTutorials, OnlyTheCastlesPutsTheHeroInventoryAway) {
  for (const bool isCastleDue : {true, false}) {
    SCOPED_TRACE(isCastleDue ? "castle" : "library");
    Game game;
    game.Start(Save()
                   .Caves(1)
                   .Hero(1, 20, 1)
                   .Set("Cash", 1e15)
                   .Set("GoldCount", 1e15)
                   .Set(isCastleDue ? "IsCastleTutorialDone" : "IsLibraryTutorialDone", false));
    game->Tap("OpenCaveHeroes");
    The<PlayerStats>()->AddCastleKeys(10);
    The<PlayerStats>()->SetCastleUnlocked();  // As at the next start.
    The<PlayerStats>()->AddCash(4e15);
    ASSERT_TRUE(ResearchManager::gvIsLibraryUnlocked);
    game->Wait(0.1);
    EXPECT_EQ(game.IsOpen("CaveHeroes"), !isCastleDue);
    EXPECT_EQ(game.IsOpen("Tutorial"), isCastleDue);
    if (!isCastleDue) game->Tap("Close");
    EXPECT_EQ(Follow(game), isCastleDue ? "OpenMap OpenCastle Next " : "OpenMap OpenLibrary Next ");
  }
}

// The event's lesson comes with the ninth cave, the others with their panels.
// The card lesson still to come, with the random bonus off, and these cards.
Save CardLesson(const char* cards) {
  return Save().Set("IsCardTutorialDone", false).Set("IsRandomBoostAvailable", false).Table("ItemCardsArray", cards);
}

Save WithFeaturesToLearn() {
  return Save()
      .Caves(8)
      .Set("SuperCash", 500)
      .Set("IsEventTutorialDone", false)
      .Set("IsItemsTutorialDone", false)
      .Set("IsCardTutorialDone", false)
      .Table("itemArray", "[[1, 10, 1]]")
      .Table("ItemCardsArray", "[[], [], [0, 0, 1]]");
}

TEST(FeatureTutorials, EventsItemsAndCardsAreTaughtOnce) {
  Game game;
  game.Start(WithFeaturesToLearn());
  const std::pair<const char*, const char*> lessons[] = {
      {"NewFarmWithSuperCash", "OpenEvent Next "},
      {"OpenItems", "Next Next "},
      {"OpenCards", "SetCardSet:3 SetActiveCard:2 ActivateCard:2 Next "}};
  for (const auto& [trigger, taps] : lessons) {
    game->Tap(trigger);
    EXPECT_EQ(Follow(game), taps);
    game->Tap("Close");
  }
  EXPECT_TRUE(RandomBoostTimer::gvIsRandomBoostAvailable);
  game.Restart();
  for (const char* button : {"OpenItems", "Close", "OpenCards", "Close"}) {
    game->Tap(button);
    EXPECT_FALSE(game.IsOpen("Tutorial"));
  }
}

// Until its last step is passed, the lesson begins again at every opening, also after the game was closed.
TEST(FeatureTutorials, TheCardLessonKeepsThePanelOpenUntilACardIsShownAndSwitchesTheBonusOnAtTheEquip) {
  const struct {
    const char *cards, *firstTap, *lastTaps;
  } cases[] = {
      // A card on the page that opens does not count until its set is shown again.
      {"[[0, 4]]", "SetCardSet:1 ", "SetActiveCard:1 ActivateCard:1 "},
      {"[[], [], [0, 0, 0, 0, 0, 1]]", "SetCardSet:3 ", "SetActiveCard:5 ActivateCard:5 "},
      // Another tier of the set is equipped, and the lesson's own card can be.
      {"[[2, 1, 1]]", "SetCardSet:1 ", "SetActiveCard:1 ActivateCard:1 "},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.cards);
    Game game;
    game.Start(CardLesson(row.cards));
    const auto openCards = [&] {
      game->Tap("OpenCards");
      game->Wait(0.3);
      EXPECT_TRUE(game.IsOpen("Tutorial"));
      EXPECT_FALSE(The<CardManager>()->BtnClose->IsShown());
      EXPECT_EQ(Follow(game, 1), row.firstTap);
      EXPECT_TRUE(The<CardManager>()->BtnClose->IsShown());
    };
    openCards();
    game.Restart();
    openCards();
    EXPECT_FALSE(RandomBoostTimer::gvIsRandomBoostAvailable);
    EXPECT_EQ(Follow(game, 2), row.lastTaps);
    EXPECT_TRUE(RandomBoostTimer::gvIsRandomBoostAvailable);
    EXPECT_FALSE(State::gvIsCardTutorialDone);

    // Closed in the last step, with nothing left to equip: the lesson must not wait for an equip.
    game.Restart();
    openCards();
    EXPECT_EQ(Follow(game), "Next ");
    EXPECT_TRUE(State::gvIsCardTutorialDone);
    EXPECT_TRUE(game->CanTap("Close"));
  }
}

// With the lesson's own card equipped already there is nothing to equip: the lesson goes to its end, and the bonus is
// switched on there as the equip would have. Another tier equipped leaves the lesson's card to be equipped.
TEST(FeatureTutorials, TheCardLessonSkipsTheEquipOnlyForItsOwnCard) {
  const struct {
    const char *cards, *taps;
  } cases[] = {{"[[1, 1]]", "SetCardSet:1 Next "},
               {"[[0, 0, 0, 0, 1], [4, 0, 0, 0, 1]]", "SetCardSet:1 SetActiveCard:4 ActivateCard:4 Next "},
               {"[[3, 1, 0, 1]]", "SetCardSet:1 SetActiveCard:1 ActivateCard:1 Next "}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.cards);
    Game game;
    game.Start(CardLesson(row.cards));
    game->Tap("OpenCards");
    EXPECT_EQ(Follow(game), row.taps);
    EXPECT_TRUE(State::gvIsCardTutorialDone);
    EXPECT_TRUE(RandomBoostTimer::gvIsRandomBoostAvailable);
  }
}

// Where, on the canvas, the labels of that name stand on a screen, and the pictures.
std::vector<Rect> InksOf(Node& screen, std::string_view label) {
  std::vector<Rect> inks;
  screen.Visit([&](Node& node) {
    if (const Text* text = node.Find<Text>(); text && text->IsLive() && text->Name() == label) {
      inks.push_back(text->InkBox());
    } else if (const Image* image = node.Find<Image>(); image && image->IsLive() && node.name == label) {
      inks.push_back(node.CanvasBox());
    }
  });
  return inks;
}

// What the guide hides of a step: its hand, his bubble and himself must leave in sight what he points at, and what he
// speaks of, and stand still while things move about them. A step is its screen and the one button that it lets be
// pressed, or none while there is only something to watch.
class Sightlines {
 public:
  // Returns the step's button, if it has one.
  std::string Check(Game& game) {
    const std::vector<Player::SeenButton> buttons = game->Buttons();
    const std::vector<std::string> screens = game->Screens();
    if (buttons.size() > 1 || screens.back() != "Tutorial") return "";
    Node& screen = ScreenNamed(screens.end()[-2]);
    const std::string button = buttons.empty() ? "" : buttons[0].name, step = screen.name + " " + button;
    SCOPED_TRACE(step);
    Guide& guide = *The<Guide>();
    std::vector<std::pair<std::string, Rect>> kept;
    if (guide.highlight->IsShown()) kept.emplace_back("the target", guide.highlight->CanvasBox().Grown(-15));
    screen.Visit([&](Node& node) {
      if (node.name == button && node.IsShown() && node.Find<Button>() && button != "Next") {
        kept.emplace_back("the button", node.CanvasBox());
      }
    });
    std::vector<std::pair<std::string, Rect>> spokenOf;
    if (const auto talk = kTalks.find(step); talk != kTalks.end()) {
      seen_.insert(step);
      for (const char* label : talk->second) {
        const std::vector<Rect> inks = InksOf(screen, label);
        EXPECT_FALSE(inks.empty()) << label;
        for (const Rect& ink : inks) spokenOf.emplace_back(label, ink);
      }
    }
    kept.insert(kept.end(), spokenOf.begin(), spokenOf.end());
    // No frame, neither his round what he points at nor a lit one of the screen, lies across what he speaks of.
    std::vector<Rect> frames;
    if (guide.highlight->IsShown()) frames.push_back(guide.highlight->CanvasBox());
    screen.Visit([&](Node& node) {
      const Image* image = node.Find<Image>();
      if (image && image->IsLive() && image->picture() && image->picture()->name == "kit/highlight")
        frames.push_back(node.CanvasBox());
    });
    for (const Rect& frame : frames) {
      const Rect inside = frame.Grown(-15);
      for (const auto& [what, ink] : spokenOf) {
        EXPECT_FALSE(ink.Touches(frame) && inside.Within(ink) != ink) << "a frame covers " << what;
      }
    }
    // While the step and its target stay, the hand and the foreman stay.
    const auto place = [&guide] {
      return std::tuple{guide.tutorial_text->text(), guide.highlight->CanvasBox(), guide.pointer->position,
                        guide.speaker->position};
    };
    const auto first = place();
    for (int look = 0; look < 3; ++look) {  // The hand bobs.
      const auto now = place();
      if (std::get<0>(now) == std::get<0>(first) && std::get<1>(now) == std::get<1>(first)) {
        EXPECT_EQ(std::get<2>(now), std::get<2>(first)) << "the hand moves";
        if (std::get<2>(now) == std::get<2>(first)) {
          EXPECT_EQ(std::get<3>(now), std::get<3>(first)) << "he moves";
        }
      }
      std::vector<std::pair<const char*, Rect>> guides;
      if (guide.pointer->IsShown()) guides.emplace_back("hand", guide.pointer->Child(0).Child(0).CanvasBox());
      if (guide.speaker->IsShown()) {
        guides.emplace_back("bubble", guide.speaker->Child(0).CanvasBox());
        guides.emplace_back("foreman", guide.speaker->Child("foreman").Get<Figure>().CanvasBox());
      }
      if (guide.next->IsLive()) guides.emplace_back("Next", guide.next->node().CanvasBox());
      for (const auto& [who, box] : guides) {
        for (const auto& [what, clear] : kept) EXPECT_FALSE(box.Touches(clear)) << "the " << who << " covers " << what;
      }
      game->Wait(0.15);
    }
    return button;
  }

  // Every step of the table was met.
  void Done() {
    for (const auto& [step, texts] : kTalks) EXPECT_TRUE(seen_.contains(step)) << step;
  }

 private:
  // The steps and what they speak of, beside what they point at.
  inline static const std::map<std::string, std::vector<const char*>> kTalks{
      {"Main OpenSummon", {"title_supercash_text", "supercash_text", "caveAddHero"}},  // The gem counter, the cave.
      {"Summon NewLowHero", {"navSummon", "herotickets_text"}},                        // The title, the tickets.
      {"Summon CloseHeroDisplay", {"buyHeroName_text", "effect_text"}},                // The close-up.
      {"CaveHeroes SetHeroInFarm", {"title", "caveHeroesClear", "name_text", "lvl_text", "sellHeroConfirm"}},
      {"HeroUpgrade UpgradeHeroLvl", {"hero_level", "hero_total_damage", "hero_damage"}},  // The level banner.
      {"Items Next", {"navItems", "itemsGoldHint"}},                         // The title, the hint to tap.
      {"Cards ActivateCard:2", {"txtStatusProgressBar", "txtDescription"}},  // The copies bar.
      {"Event Next",
       {"actualEventNameTxt", "eventAbout", "EventOverviewBG", "eventCountdown"}},  // Its picture, its time.
      {"Castle Next", {"mapCastle", "txtLevelLibrary"}},
      {"Training Next", {"mapBarrack", "trainingAbout"}},
      {"Library Next", {"mapLibrary"}},
  };
  std::set<std::string> seen_;
};

TEST(Guide, CoversNeitherWhatItPointsAtNorWhatItSpeaksOfInAnyStep) {
  Sightlines sightlines;
  const auto follow = [&](Game& game) {
    for (int turn = 0; turn < 400 && game.IsOpen("Tutorial"); ++turn) {
      game->Wait(0.3);
      const std::string button = sightlines.Check(game);
      if (!button.empty() && game->CanTap(button)) game->Tap(button);
    }
  };
  {
    Game game;
    game.Start();
    follow(game);
  }
  {
    Game game;
    game.Start(WithFeaturesToLearn());
    for (const char* trigger : {"NewFarmWithSuperCash", "OpenItems", "OpenCards"}) {
      game->Tap(trigger);
      follow(game);
      game->Tap("Close");
    }
  }
  {
    Game game;
    game.Start(WithAllBuildingsDue());
    The<PlayerStats>()->AddCastleKeys(10);
    game.Tap({"OpenHeroUpgrade", "UpgradeHeroLvl"});
    for (const bool castleIsOpen : {false, true}) {  // It opens at the next start.
      if (castleIsOpen) game.Restart();
      for (int turn = 0; turn < 12; ++turn) {
        game->Wait(0.1);
        follow(game);
        if (game.TopScreen() != "Main") game->Tap("Close");
      }
    }
  }
  sightlines.Done();
}

}  // namespace
