/*
 * Starts and ends a run of the game, and lists the builders that make up its main scene. StartGame
 * turns that list into a recipe with one build step per builder, sets it behind the start screen
 * in a new stage and loads scene 0. EndGame saves if there is a live PlayerStats and then takes
 * the stage down.
 */
#include "scenes/Game.h"

#include "heroes/HeroFunctions.h"
#include "platform/engine/Restartable.h"
#include "platform/engine/Stage.h"
#include "platform/services/Backend.h"
#include "platform/services/EmbeddedBackend.h"
#include "production/FarmList.h"
#include "production/FarmLockRewards.h"
#include "progression/ItemBonus.h"
#include "scenes/MainScreen.h"
#include "scenes/Screens.h"
#include "shop/AudioManager.h"
#include "state/BackendAuthentication.h"
#include "state/PauseUpdateScript.h"
#include "state/PlayerStats.h"

namespace {

void AddHub(Scene& scene) {
  Node& hub = scene.canvas().AddChild("hub");
  hub.AddThe<PlayerStats>();
  hub.AddThe<AudioManager>();
  hub.AddThe<BackendAuthentication>();
  // The scene gets the address of the flag, not its value, so later changes to it are seen.
  scene.pauseSwitch = &PauseUpdateScript::gvLoadingScreen;
}

// PlayerStats loads the save when it is created, and builds the area when it starts.
void FixCallbackOrder(Scene& scene) {
  // These look up components that the builders added, which is why this function stands last in
  // the list.
  scene.createdFirst = {&*The<PlayerStats>()};
  scene.startedFirst = {&*The<FarmList>(),    &*The<FarmLockRewards>(), &*The<AudioManager>(),
                        &*The<PlayerStats>(), &*The<ItemBonus>(),       &*The<HeroFunctions>()};
}

Stage::Recipe MadeBy(std::vector<void (*)(Scene&)> builders) {
  return [builders](Scene& scene) {
    Stage::BuildSteps steps;
    // The list and each builder are copied, as the recipe outlives the call that made it. The
    // scene is held by reference and must live until its steps have run.
    for (const auto build : builders) steps.push_back([build, &scene] { build(scene); });
    return steps;
  };
}

}  // namespace

void StartGame(Platform& platform) {
  // A builder may use the components of those before it.
  const Stage::Recipe game = MadeBy({
      AddHub,           BuildMainScreen,     BuildSettings,     BuildOffline,     BuildElevatorPanel, BuildBankPanel,
      BuildCaveInfo,

      BuildSummon,      BuildCaveHeroes,     BuildHeroUpgrade,  BuildAlbum,       BuildTraining,      BuildMap,

      BuildCaveSkills,  BuildManagerScreens, BuildOverview,

      BuildBoosts,      BuildItems,          BuildVideoBoost,   BuildX100Boost,   BuildRandomBonus,   BuildVideo,

      BuildCards,       BuildChestOpening,   BuildChestInfo,    BuildOfferDialog, BuildShops,

      BuildLibrary,     BuildResetTower,     BuildCastle,

      BuildEvent,       BuildEventRewards,   BuildExitEvent,    BuildWheel,       BuildLockRewards,   BuildRating,

      BuildQuestPanel,  BuildDailyReward,    BuildAchievements,

      BuildTutorials,   BuildSaveNotice,

      FixCallbackOrder,
  });
  Restartable::ResetAll();
  platform.stage = std::make_unique<Stage>(platform.CanvasSize(), std::vector{MadeBy({BuildStartScreen}), game});
  platform.stage->Load(0);
}

void EndGame(Platform& platform) {
  // Saving comes before the stage is reset, since PlayerStats belongs to one of its scenes. A run
  // that ends on the start screen may have none.
  if (const The<PlayerStats> stats; stats && stats->IsLive()) stats->SaveAtClosing();
  platform.backend = MakeOfflineBackend();
  platform.stage.reset();
}
