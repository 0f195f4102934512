// Visits every screen by taps. With UNDERHOARD_SHOTS=FOLDER it leaves a picture of each there, to look them over.

#include <gmock/gmock.h>

#include <sstream>

#include "platform/engine/Scene.h"
#include "platform/storage/Localization.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "shop/Guide.h"
#include "state/PlayerStats.h"
#include "support/Game.h"
#include "support/Saves.h"

namespace {

// A word is a button to tap, a number of seconds to play, or, after a plus, of seconds with the game closed.
// The dollar sign stands for the hours that it takes to earn the next step, and an exclamation mark for a save that
// cannot be read at the next start.
constexpr const char* kTour = R"(
  +4000 WatchAd:3 6 GetOfflineCashX2
  OpenSettings Close
  OpenElevator ProveUpdateCosts:Max Close OpenBank ProveUpdateCosts:100 Close OpenCaveInfo Close
  OpenCaveHeroes OpenSellHero Close Close OpenHeroUpgrade ProveUpgradeCosts:Max Close
  OpenSummon NewTopHero 4 CloseHeroDisplay NewMidHerox9 11 CloseX9HeroesDisplay Close
  OpenAlbum GetHeroViewId:33 Close Close
  OpenElevatorManagers BuyElvtrManager BuyElvtrManager EquipAllElvtrManager OpenSellElevatorManager Close Close
  OpenBankManagers BuyBankManager BuyBankManager EquipAllBankManager OpenSellBankManager Close Close
  OpenOverview StartAllEffects Close
  OpenItems GetItemValues RefreshInstantInventory Close OpenVideoBoost WatchAd:1 6 Close
  OpenX100Boost WatchAd:2 6 Close OpenBoosts Close 181 OpenRandomBonus SkipVideo
  OpenShop SetBundle:3 Close GetChestInfo:4 Close OpenChest:4 9 Close Close
  OpenCards SetActiveCard:2 Close
  OpenMissions OpenAchievements OpenQuestCongratulationMask:FarmArea1Upgrade Close Close
  OpenDailyReward OpenDailyRewardClaimMask Close Close
  OpenMap OpenTraining OpenAlbum GetHeroViewId:1 Close OpenLibrary Close OpenResetTower Close
  OpenCastle ProveCastleRoom:MagicRoom SelectRoomToUpgrade Close Close Close
  OpenEvent OpenEventRewards Close StartDungeonEvent 1
  OpenShop BuyBundle:SuperCash6 SetBundle:24 BuyBundle SetBundle:22 BuyBundle Close
  OpenWheel PressWheelSpin 9 GetRouletteReward Close OpenExitEvent Close
  NewFarmWithCash NewFarmWithSuperCash NewFarmWithSuperCash NewFarmWithSuperCash
  OpenSummon NewTopHerox9 11 CloseX9HeroesDisplay Close OpenCaveHeroes EquipAllHeroes Close 20 $
  DemolishFarmLock WatchAd:4 6 UnlockFarmLock NewFarmWithSuperCash RateGame 1 RateStars:5 2
  +300000 GetOfflineCash OpenEvent GetEventReward GetNextEventReward
  ! GotIt
)";

// Plays the tour for one language on a single Game that is kept through closings and restarts.
// Look runs after each step and gathers in visits and overflowing what the reports and the check
// at the end of the tour need.
class Tour : public testing::TestWithParam<LanguageInfo> {
 protected:
  void Look() {
    game->Wait(0.4);
    for (const Player::SeenText& label : game->Texts()) {
      if (label.overflow && overflowing.insert(label.name).second)
        ADD_FAILURE() << label.name << " overflows: " << label.text;
    }
    const std::string top = game.TopScreen();
    // Numbers the pictures, so that a later look at a screen does not overwrite an earlier one:
    // the second at Shop in German is de-Shop-2.png.
    const int visit = ++visits[top];
    if (const char* folder = std::getenv("UNDERHOARD_SHOTS")) {
      game->Shot(std::filesystem::path(folder) /
                 (std::string(GetParam().code) + "-" + top + "-" + std::to_string(visit) + ".png"));
    }
  }

  Game game;
  std::map<std::string, int> visits;
  std::set<std::string> overflowing;
};

TEST_P(Tour, ReachesEveryScreenAndNoLabelOverflows) {
  if (GetParam().language == Language::Ukrainian) game.options.screenWidth = 1080, game.options.screenHeight = 2340;
  Preferences& preferences = *game.Open().platform().preferences;
  Host().localization->SetLanguage(GetParam().language);
  // Opened but not started, the game has its preferences already, so the save is in place before
  // Start.
  preferences.Set("GameData", LateGame().Set("GameRated", 1).Text());
  game->Start();
  Look();
  game->Tap("UserHasConsented");
  Look();
  game->Wait(2);

  std::istringstream words(kTour);
  // Look is the loop's step, so it runs after every word, seconds of waiting included, and adds
  // its own 0.4 seconds each time.
  for (std::string word; words >> word; Look()) {
    if (word.front() == '+') {
      game.Restart(std::stod(word));
    } else if (word == "$") {
      The<PlayerStats>()->AddCash(1e30);
    } else if (word == "!") {
      game.Close();
      // A brace that is never closed is not valid JSON. It is written between Open and Start, as
      // the good save was at the beginning, so that this start meets it.
      game.Open().platform().preferences->Set("GameData", "{");
      game.Start();
    } else if (std::isdigit(word.front())) {
      game->Wait(std::stod(word));
    } else {
      // Stops the tour here, since the words that follow count on the screen that this one leads
      // to.
      ASSERT_TRUE(game->CanTap(word)) << word << " on " << game.TopScreen() << " at " << words.tellg();
      game->Tap(word);
    }
  }
  // A screen added to the scene but not to the tour fails here; only Tutorial is let off.
  for (const auto& [name, screen] : game->scene().screens)
    EXPECT_TRUE(visits.contains(name) || name == "Tutorial") << name;

  // The foreman's bubble is the same in every lesson.
  Text& bubble = *The<Guide>()->tutorial_text;
  for (const auto& [key, text] : Localization::Read(Platform::AssetFolder() / "lang" / "en.txt")) {
    // Without its first letter the word is found both as Tutorial and as tutorial.
    if (key.find("utorial") == std::string::npos) continue;
    bubble.Set(Key(key));
    EXPECT_FALSE(bubble.Overflows()) << key;
  }
}

// The language code ends the test's name, so codes have to be distinct and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(In, Tour, testing::ValuesIn(kLanguages), [](const auto& info) { return info.param.code; });

// Where a picture shows: a fitted one keeps its proportions within its box.
struct Shape {
  std::string name;
  Rect box;
  bool round;
  // This and isSurface are worked out from the name when a Shape is made from its first three
  // fields, so they have to stay below it and in this order. A kit/bar- picture is solid but no
  // surface; one under fx/ is neither.
  bool isSolid = name != "kit/glow" && name != "kit/rays" && name != "kit/highlight" && !name.starts_with("fx/");
  // What texts are put on: not an icon, nor a light, nor the fill of a bar.
  bool isSurface = isSolid && name.starts_with("kit/") && !name.starts_with("kit/bar-");

  // A round shape is the ellipse that fills the box: with half sizes 50 and 20, a point 40 across
  // and 16 down from the centre gives 0.64 + 0.64 = 1.28 and is outside, though the box holds it.
  // The slack widens the shape on each side.
  bool Holds(Vec2 point, float slack = 0) const {
    if (!round) return box.Grown(slack).Contains(point);
    const Vec2 from = point - box.Centre(), half = box.Size() / 2 + Vec2{slack, slack};
    return (from.x * from.x) / (half.x * half.x) + (from.y * from.y) / (half.y * half.y) <= 1;
  }
  // The four corners are enough, since neither a rectangle nor an ellipse has hollows.
  bool Holds(const Rect& ink) const {
    constexpr float kSlack = 1;
    return Holds(ink.min, kSlack) && Holds(ink.max, kSlack) && Holds({ink.min.x, ink.max.y}, kSlack) &&
           Holds({ink.max.x, ink.min.y}, kSlack);
  }
};

std::optional<Shape> ShapeOf(const Node& node) {
  const Image* image = node.Find<Image>();
  if (!image || !image->IsLive() || !image->picture() || image->tint.a == 0 || node.size == Vec2{}) return {};
  const std::string& name = image->picture()->name;
  Rect box = node.CanvasBox();
  const Picture::Borders& borders = image->picture()->borders;
  // A picture with borders is taken to fill its box even in the fitted mode, so the box stays as
  // it is.
  const bool fills = borders.left + borders.top + borders.right + borders.bottom > 0;
  if (image->mode == Image::kFit && !fills) {
    const Vec2 own = image->picture()->box.Size(), room = box.Size();
    // The smaller ratio wins: a picture of 100 by 50 in a box of 80 by 80 is scaled by 0.8 to 80
    // by 40 about the same centre.
    const float scale = std::min(room.x / own.x, room.y / own.y);
    box = Rect::Around(box.Centre(), own * scale);
  }
  // Roundness is known by name only: a new round picture has to be added here, or its empty
  // corners count as part of it.
  const bool round = name.starts_with("kit/round") || name == "kit/disc" || name == "kit/ring" || name == "kit/close" ||
                     name == "kit/boost-button" || name.starts_with("kit/badge");
  return Shape{name, box, round};
}

// Each text that is seen lies inside the shape that it is drawn on, and no picture of its screen drawn after it runs
// into its letters. Returns what does not.
std::vector<std::string> TextsOutOfTheirShapes(Node& canvas) {
  struct Drawn {
    const Node* node;
    const Node* screen;
    const Node* list;  // That it scrolls in: what lies over a list's edge is no fault of its texts.
    std::optional<Shape> shape;
    const Text* text;
    Rect seen;
  };
  std::vector<Drawn> drawn;
  // The vector keeps the order of the visit, which both searches below take for the order of
  // drawing: earlier is underneath, later on top.
  canvas.Visit([&](Node& node) {
    const Node* screen = &node;
    while (screen && !screen->Find<Screen>()) screen = screen->ParentOrNull();
    if (!screen || !node.IsShown()) return;
    Rect seen = node.CanvasBox();
    const Text* text = node.Find<Text>();
    if (text && text->IsLive() && !text->text().empty()) seen = text->InkBox();
    const Node* list = nullptr;
    for (const Node* above = node.ParentOrNull(); above; above = above->ParentOrNull()) {
      if (!above->Find<ScrollView>()) continue;
      // Each scroll view above cuts what is seen, while list keeps just the innermost one.
      seen = seen.Within(above->CanvasBox());
      if (!list) list = above;
    }
    drawn.push_back(
        {&node, screen, list, ShapeOf(node), text && text->IsLive() && !text->text().empty() ? text : nullptr, seen});
  });
  std::vector<std::string> faults;
  for (auto at = drawn.begin(); at != drawn.end(); ++at) {
    // Also passes over a text that its list has scrolled wholly out of sight.
    if (!at->text || at->seen.IsEmpty()) continue;
    const Rect ink = at->seen;
    // The reversed iterator begins at the piece just before the text and goes down from there, so
    // the topmost surface under the centre of the letters is found. Without one, there is nothing
    // to spill out of.
    const auto below = std::find_if(std::make_reverse_iterator(at), drawn.rend(), [&](const Drawn& under) {
      return under.screen == at->screen && under.shape && under.shape->isSurface && under.shape->Holds(ink.Centre());
    });
    const std::string what = at->text->Name() + " \"" + at->text->text() + "\"";
    const auto boxes = [&](const Rect& box) {
      std::ostringstream out;
      out << " [" << ink.min.x << " " << ink.min.y << " " << ink.max.x << " " << ink.max.y << " in " << box.min.x << " "
          << box.min.y << " " << box.max.x << " " << box.max.y << "]";
      return out.str();
    };
    if (below != drawn.rend() && !below->shape->Holds(ink))
      faults.push_back(what + " spills out of " + below->shape->name + boxes(below->shape->box));
    for (auto over = at + 1; over != drawn.end(); ++over) {
      // Passed over are other screens, other lists, what is no solid picture, and what hangs below
      // the text's own node.
      if (over->screen != at->screen || over->list != at->list || !over->shape || !over->shape->isSolid ||
          over->node->IsWithin(*at->node))
        continue;
      const Rect shared = over->shape->box.Within(ink);
      // The middle of the overlap has to be in the shape, so the empty corner of a round picture's
      // box may lie over letters.
      if (!shared.IsEmpty() && over->shape->Holds(shared.Centre()))
        faults.push_back(what + " runs into " + over->shape->name + boxes(over->shape->box));
    }
  }
  return faults;
}

// Holds no state: each row of the test makes a game of its own, so no row's taps reach the next.
class Layout : public testing::TestWithParam<LanguageInfo> {};

TEST_P(Layout, EveryTextStaysInsideTheShapeItSitsOnAndClearOfWhatLiesOverIt) {
  const struct {
    const char* screen;
    std::vector<std::string> taps;
  } cases[] = {
      {"Main", {}},
      {"Cards", {"OpenCards"}},
      {"Summon", {"OpenSummon"}},
      {"Shop", {"OpenShop"}},
      {"Settings", {"OpenSettings"}},
      {"Elevator", {"OpenElevator"}},
      {"Bank", {"OpenBank"}},
      {"Items", {"OpenItems"}},
      {"Album", {"OpenAlbum"}},
      {"Missions", {"OpenMissions"}},
      {"Achievements", {"OpenMissions", "OpenAchievements"}},
      {"DailyReward", {"OpenDailyReward"}},
      {"Map", {"OpenMap"}},
      {"Castle", {"OpenMap", "OpenCastle"}},
      {"Library", {"OpenMap", "OpenLibrary"}},
      {"ResetTower", {"OpenMap", "OpenResetTower"}},
      {"Training", {"OpenMap", "OpenTraining"}},
      {"Overview", {"OpenOverview"}},
      {"HeroUpgrade", {"OpenHeroUpgrade"}},
      {"CaveHeroes", {"OpenCaveHeroes"}},
      {"CaveInfo", {"OpenCaveInfo"}},
      {"VideoBoost", {"OpenVideoBoost"}},
      {"X100Boost", {"OpenX100Boost"}},
      {"Boosts", {"OpenBoosts"}},
      {"ElevatorManagers", {"OpenElevatorManagers"}},
      {"BankManagers", {"OpenBankManagers"}},
      {"Event", {"OpenEvent"}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.screen);
    Game game;
    game.Open();
    Host().localization->SetLanguage(GetParam().language);
    game.Start(LateGame().Set("SuperCash", 20'280));
    game.Tap({"OpenOverview", "StartAllEffects", "Close"});
    game->Wait(20);
    for (const std::string& tap : row.taps) game->Tap(tap);
    game->Wait(1);
    // The whole canvas goes in, so screens that still show behind the opened one are checked too,
    // each against its own pieces.
    EXPECT_THAT(TextsOutOfTheirShapes(game->scene().canvas()), testing::IsEmpty()) << game.TopScreen();
  }
}

INSTANTIATE_TEST_SUITE_P(In, Layout, testing::ValuesIn(kLanguages), [](const auto& info) { return info.param.code; });

}  // namespace
