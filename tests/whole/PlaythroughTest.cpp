// One player goes from the consent dialog through the main quests until she has met every kind of goal. She reads the
// game's state to decide, but changes it by taps alone.

#include <gtest/gtest.h>

#include "events/ProgressQuestManager.h"
#include "events/Quests.h"
#include "heroes/TrainingsManager.h"
#include "progression/CastleRooms.h"
#include "state/PlayerStats.h"
#include "support/Game.h"

namespace {

using State = GameState;
using std::to_string;

constexpr int kLastQuest = 44, kMostSittings = 25;
constexpr int kInstantGoldOffer = 8, kBoostOffer = 14;  // The best of each in the shop.

int QuestNumber() { return ProgressQuestManager::gvProgressQuests[QuestCounter::Quest]; }

// Each sitting works on the current quest by errands, which start from the main screen and return
// to it. What to do is read from the game's state, and whether a step worked is seen from the
// buttons and the goal's value.
class Playthrough : public testing::Test {
 protected:
  // Claims quests until one takes more gold or time than she has, and then invests.
  void Sit() {
    GoHome();
    while (QuestNumber() <= kLastQuest) {
      const Quest& quest = *MainQuest(QuestNumber());
      if (quest.goal.Value() < quest.target) Pursue(quest.goal);
      // The pursuit may have fallen short. The rest of the sitting then goes into income, and the
      // next one tries the same quest again.
      if (quest.goal.Value() < quest.target) return Invest();
      ASSERT_TRUE(Errand({"ClaimReward"})) << "quest " << QuestNumber() << " is done but cannot be claimed";
    }
  }

  Game game;

 private:
  void Pursue(const Goal& goal) {
    // Goals without an area are looked up here by key. One that is not listed makes at() throw, so
    // a new kind of goal needs an entry.
    static const std::map<std::string, std::function<void(Playthrough&)>> kWays{
        {"questHeroLevel", &Playthrough::UpgradeHero},
        {"questGold", &Playthrough::UseInstantGold},
        {"questFirstElevator", &Playthrough::UpgradeElevator},
        {"questFirstBank", &Playthrough::UpgradeBank},
        {"questMidSummon", [](Playthrough& she) { she.SummonNine("Mid"); }},
        {"questTopSummon", [](Playthrough& she) { she.SummonNine("Top"); }},
        {"questBoostItem", &Playthrough::UseBoosts},
        {"questInstantItem", &Playthrough::UseInstantGold},
        {"questChest", &Playthrough::OpenChest},
        {"questSkills", &Playthrough::StartSkills},
        {"questCastle", &Playthrough::BuildRoom},
        {"questTraining", &Playthrough::Train},
        {"questLibrary", &Playthrough::UseInstantGold},  // The guide shows it to whoever is rich enough.
        {"questResearchPoint", &Playthrough::BuyResearchPoints},
        {"questResearch", &Playthrough::Research},
        {"questReset", &Playthrough::Reset},
    };
    goal.area > 0 ? DigIn(goal.area) : kWays.at(goal.key)(*this);
    GoHome();
  }

  // Getting about.

  void FollowGuide() {
    for (int turn = 0; game.IsOpen("Tutorial"); ++turn) {
      // Bounds the loop, so a guide that never closes ends the test instead of hanging it.
      if (turn == 400) throw Refusal("the guide does not let go");
      game->Wait(0.3);
      const std::vector<Player::SeenButton> buttons = game->Buttons();
      // Asked again because the guide may have closed during the wait, and the tap would then hit
      // some button of the game.
      if (game.IsOpen("Tutorial") && !buttons.empty()) game->Tap(buttons.front().name);
    }
  }

  // Taps one after the other, as far as she can.
  bool Try(std::initializer_list<std::string> buttons) {
    // Stops at the first button that cannot be tapped, and the taps before it stay done. Each is
    // checked only when its turn comes, since the tap before may be what brings it up.
    return std::ranges::all_of(buttons, [this](const std::string& button) {
      if (!game->CanTap(button)) return false;
      game->Tap(button);
      return true;
    });
  }

  void GoHome() {
    // Waits before each look, so that a screen about to open or close has time to do so.
    for (game->Wait(0.1); game.TopScreen() != "Main"; game->Wait(0.1)) {
      game.IsOpen("Tutorial") ? FollowGuide() : game->Tap("Close");
    }
  }

  // An errand begins and ends on the main screen.
  bool Errand(std::initializer_list<std::string> buttons) {
    // True means that every button was tapped. She goes home either way, so a broken-off errand
    // leaves no screen open for the next.
    const bool isDone = Try(buttons);
    GoHome();
    return isDone;
  }

  void WaitFor(const std::string& button) {
    // Gives up after 30 seconds without a word; the caller finds out by its next tap.
    for (int second = 0; second < 30 && !game->CanTap(button); ++second) game->Wait(1);
  }

  bool TravelTo(int area) {
    // An area that is still locked is bought first, and if that fails she stays where she is.
    if (!State::gvUnlockStateArea[area - 1] && !Errand({"OpenMap", "UnlockArea:" + to_string(area)})) return false;
    game.Tap({"OpenMap", "ClearAreaFarms:" + to_string(area)});
    game->Wait(1);
    GoHome();
    return true;
  }

  // The shop and the items.

  void StockUpOnGems() {
    if (State::gvSuperCash < 10'000) Errand({"OpenShop", "BuyBundle:SuperCash6"});
  }

  void BuyAndUse(int offer, const std::string& tab) {
    StockUpOnGems();
    Errand({"OpenShop", "SetBundle:" + to_string(offer), "BuyBundle"});
    // A plain tap and not an errand, as she has to stay on this screen for the steps below.
    game->Tap("OpenItems");
    FollowGuide();
    Try({tab});
    // Goes on until nothing is left to use, so items from earlier purchases or rewards are used up
    // as well.
    while (Try({"GetItemValues"})) {
    }
    GoHome();
  }

  void UseInstantGold() { BuyAndUse(kInstantGoldOffer, "RefreshInstantInventory"); }
  void UseBoosts() { BuyAndUse(kBoostOffer, "RefreshBoostInventory"); }

  void OpenChest() {
    StockUpOnGems();
    game.Tap({"OpenShop", "OpenChest:2"});
    WaitFor("Close");
  }

  // The shaft.

  void Invest() {
    Dig();
    // Each upgrade spends as much as it can, so the instant gold after it pays for the next one.
    for (const auto upgrade : {&Playthrough::UpgradeHero, &Playthrough::UpgradeElevator, &Playthrough::UpgradeBank}) {
      (this->*upgrade)();
      UseInstantGold();
    }
  }

  void UpgradeElevator() { Errand({"OpenElevator", "ProveUpdateCosts:Max", "UpdateElevatorLvl"}); }
  void UpgradeBank() { Errand({"OpenBank", "ProveUpdateCosts:Max", "UpdateBankLvl"}); }
  void UpgradeHero() {
    Errand({"OpenHeroUpgrade#" + to_string(State::CavesBought()), "ProveUpgradeCosts:Max", "UpgradeHeroLvl"});
  }

  // Buys the caves that she can pay for, and puts her best heroes in.
  void Dig() {
    const int before = State::CavesBought();
    StockUpOnGems();
    // Tries to buy a cave, and only if that fails to remove a lock, which may let the next round
    // buy again. It ends when neither can be done.
    while (Errand({"NewFarmWithCash"}) || Errand({"DemolishFarmLock", "DemolishSuperCashFarmLock", "UnlockFarmLock"})) {
    }
    // Without a new cave there is no need to pay for heroes or to place them anew.
    if (State::CavesBought() == before) return;
    SummonNine("Top");
    game->Tap("OpenCaveHeroes");
    // The result does not matter, since there may be nobody to take out. Try keeps the screen open
    // for the errand that follows.
    Try({"UnequipAllHeroes"});
    Errand({"EquipAllHeroes"});
  }

  void DigIn(int area) {
    if (area == 1) return Dig();
    if (!TravelTo(area)) return;
    Dig();
    // Back to area 1, where the other errands are run.
    TravelTo(1);
  }

  // The heroes.

  void SummonNine(const std::string& tier) {
    StockUpOnGems();
    game.Tap({"OpenSummon", "New" + tier + "Herox9"});
    WaitFor("CloseX9HeroesDisplay");
    Errand({"CloseX9HeroesDisplay"});
  }

  void StartSkills() { Errand({"OpenOverview", "StartAllEffects"}); }

  void Train() {
    // Merges the first kind that has enough copies. If none has, nine more heroes are summoned,
    // and a later sitting finds the copies.
    for (int hero = 1; hero <= kHeroKinds; ++hero) {
      if (TrainingsManager::CopiesInInventory(hero) < TrainingsManager::CopiesNeeded(hero)) continue;
      if (Errand({"OpenMap", "OpenTraining", "OpenAlbum", "GetHeroViewId:" + to_string(hero), "MergeHeroes"})) return;
    }
    SummonNine("Mid");
  }

  // The buildings on the map.

  void BuildRoom() {
    // The cheapest room. The minimum of a range comes back as a copy, which the reference keeps
    // alive.
    const CastleRoom& room = std::ranges::min(kCastleRooms, {}, &CastleRoom::UpgradeCosts);
    Errand({"OpenMap", "OpenCastle", std::string("ProveCastleRoom:") + room.key, "SelectRoomToUpgrade"});
  }

  void BuyResearchPoints() { Errand({"OpenMap", "OpenLibrary", "BuyNewResearchPoints:10"}); }
  void Research() { Errand({"OpenMap", "OpenLibrary", "Research:ResearchBook1"}); }
  void Reset() { Errand({"OpenMap", "OpenResetTower", "SetReset"}); }
};

TEST_F(Playthrough, MeetsEveryKindOfGoalByTapsAlone) {
  game.Start();
  for (int sitting = 1; QuestNumber() <= kLastQuest; ++sitting) {
    ASSERT_LE(sitting, kMostSittings) << "stuck at quest " << QuestNumber();
    // An ASSERT inside Sit ends only Sit, so this passes the failure on and ends the test.
    ASSERT_NO_FATAL_FAILURE(Sit());
    // The longest absence that still earns brings in gold for the next sitting.
    game.Restart(PlayerStats::kLongestOfflineSeconds);
  }
  EXPECT_EQ(State::gvNumberOfResets, 1);
  EXPECT_GE(State::gvFarmNumberArray[1], 3);
}

}  // namespace
