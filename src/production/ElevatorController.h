#pragma once

#include "platform/engine/Component.h"

class ElvtrEffectTimer;
class GoldHeap;
class LoadingBar;
class Text;

// The car: it goes down the shaft, loads at every cave that holds gold, and unloads at the top, which is at height 0.
class ElevatorController : public Component {
 public:
  REF(Text, elevatorCashAmount_text);
  REF(Text, storedElevatorCash_text);
  REF(GoldHeap, carHeap);
  REF(GoldHeap, storedHeap);
  REF(LoadingBar, CaveLoadingBar);
  REF(LoadingBar, TopLoadingBar);

  double elevatorCash = 0;  // In the car.

  void SetBottomBoarder();
  void UpdateStoredElevatorCashText();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void ElevatorMovement();
  void ProveAreaStop();
  void ElevatorBaseStop();
  void BeginStop(LoadingBar& bar);
  float SetLoadingSpeed() const;
  Routine Wait(float seconds);
  void CollectFarmCash();
  void UnloadElevatorCash();
  void UpdateElevatorCashText();
  double Capacity() const;
  double& Store() const;
  float NextFarmPosition() const;

  The<ElvtrEffectTimer> elvtrEffectTimer;
  bool moveReady = false, isTopDownDirection = true, isCollecting = false, isBase = false;
  float bottomBoarder = 0;
  int currentFarmNumber = 0;  // From 0: the cave that the car is at or heading for.
};
