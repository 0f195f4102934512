// Visits every screen by taps. With UNDERHOARD_SHOTS=FOLDER it leaves a picture of each there, to look them over.

#include <gmock/gmock.h>

#include <sstream>

#include "platform/engine/Scene.h"
#include "platform/storage/Localization.h"
#include "platform/storage/Preferences.h"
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

class Tour : public testing::TestWithParam<LanguageInfo> {
 protected:
  void Look() {
    game->Wait(0.4);
    for (const Player::SeenText& label : game->Texts()) {
      if (label.overflow && overflowing.insert(label.name).second)
        ADD_FAILURE() << label.name << " overflows: " << label.text;
    }
    const std::string top = game.TopScreen();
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
  preferences.Set("GameData", LateGame().Set("GameRated", 1).Text());
  game->Start();
  Look();
  game->Tap("UserHasConsented");
  Look();
  game->Wait(2);

  std::istringstream words(kTour);
  for (std::string word; words >> word; Look()) {
    if (word.front() == '+') {
      game.Restart(std::stod(word));
    } else if (word == "$") {
      The<PlayerStats>()->AddCash(1e30);
    } else if (word == "!") {
      game.Close();
      game.Open().platform().preferences->Set("GameData", "{");
      game.Start();
    } else if (std::isdigit(word.front())) {
      game->Wait(std::stod(word));
    } else {
      ASSERT_TRUE(game->CanTap(word)) << word << " on " << game.TopScreen() << " at " << words.tellg();
      game->Tap(word);
    }
  }
  for (const auto& [name, screen] : game->scene().screens)
    EXPECT_TRUE(visits.contains(name) || name == "Tutorial") << name;

  // The foreman's bubble is the same in every lesson.
  Text& bubble = *The<Guide>()->tutorial_text;
  for (const auto& [key, text] : Localization::Read(Platform::AssetFolder() / "lang" / "en.txt")) {
    if (key.find("utorial") == std::string::npos) continue;
    bubble.Set(Key(key));
    EXPECT_FALSE(bubble.Overflows()) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(In, Tour, testing::ValuesIn(kLanguages), [](const auto& info) { return info.param.code; });

}  // namespace
