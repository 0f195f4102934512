#include "managers/BankEffectTimer.h"
#include "managers/BankManager.h"
#include "managers/ElevatorManager.h"
#include "managers/ElvtrEffectTimer.h"
#include "scenes/MainScreen.h"
#include "scenes/Screens.h"
#include "state/PlayerStats.h"

void BuildManagerScreens(Scene& scene) {
  PlayerStats& stats = *The<PlayerStats>();
  Node& later = scene.canvas().AddChild("later").Hide();
  later.AddThe<ElevatorManager>();
  later.AddThe<BankManager>();
  later.AddThe<ElvtrEffectTimer>();
  later.AddThe<BankEffectTimer>();
  stats.btnNewElvtrManager = kit::Touchable(later, "btnNewElvtrManager", {}, {});
  stats.btnNewBankManager = kit::Touchable(later, "btnNewBankManager", {}, {});
}
