#include "events/ProgressQuestManager.h"
#include "heroes/HeroFunctions.h"
#include "managers/BankManager.h"
#include "managers/ElevatorManager.h"
#include "production/FarmHeroDisplay.h"
#include "state/PlayerStats.h"

void HeroFunctions::ClearAreaFarms(int newAreaNr) {
  PlayerStats& stats = *The<PlayerStats>();
  if (newAreaNr != GameState::gvAreaNumber) {
    stats.GetOfflineCash();  // What is still on offer belongs to the area that is left.
    for (int cave = 1; cave <= GameState::CavesBought(); ++cave) stats.Cave(cave).Get<FarmHeroDisplay>().ClearFarm();
    GameState::gvAreaNumber = newAreaNr;
    The<BankManager>()->ClearAreaBankManager();
    The<ElevatorManager>()->ClearAreaElvtrManager();
    stats.ChangeArea();
  }
  The<ProgressQuestManager>()->GetQuestStatus();
}
