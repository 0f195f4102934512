#include "events/ProgressQuestManager.h"
#include "heroes/HeroFunctions.h"
#include "managers/BankManager.h"
#include "managers/ElevatorManager.h"
#include "platform/ui/Screen.h"
#include "production/FarmHeroDisplay.h"
#include "state/PlayerStats.h"

void HeroFunctions::ClearAreaFarms(int newAreaNr) {
  PlayerStats& stats = *The<PlayerStats>();
  if (newAreaNr != GameState::gvAreaNumber) {
    // What is still on offer or under way belongs to the area that is left, and so do its open panels.
    stats.GetOfflineCash();
    StopRoutines();
    FinishDraw();
    for (const char* screen : {"Summon", "CaveHeroes", "SellHero", "HeroUpgrade", "HeroView", "Album", "CaveInfo",
                               "Elevator", "Bank", "Training", "Map"}) {
      ScreenNamed(screen).Hide();
    }
    for (int cave = 1; cave <= GameState::CavesBought(); ++cave) stats.Cave(cave).Get<FarmHeroDisplay>().ClearFarm();
    GameState::gvAreaNumber = newAreaNr;
    The<BankManager>()->ClearAreaBankManager();
    The<ElevatorManager>()->ClearAreaElvtrManager();
    stats.ChangeArea();
  }
  The<ProgressQuestManager>()->GetQuestStatus();
}
