#pragma once

#include "platform/engine/Component.h"

class BankEffectTimer;
class ElevatorController;
class Figure;
class ItemSpawner;
class LoadingBar;
class PlayerStats;
class Text;

// A porter: he walks to and fro between the elevator's head and the bank, and pays what he carries into the wallet.
class BankController : public Component {
 public:
  static constexpr float elevatorStop = -180, bankStop = 170;

  REF(Text, transporterCashAmount_text);
  REF(LoadingBar, loadingBar);
  REF(Figure, figure);
  REF(ItemSpawner, itemSpawner);

  double transportationCash = 0;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  void TransporterMovement();
  void ElevatorStop();
  void BankStop();
  Routine Wait(void (BankController::*finish)());
  void FinishLoading();
  void UnloadCash();
  void WalkOn();
  void UpdateTransportationCashText();
  double Capacity() const;

  The<BankEffectTimer> bankEffectTimer;
  The<ElevatorController> elevatorController;
  The<PlayerStats> playerStats;
  Vec2 startPosition;
  bool moveReady = true, isLeftDirection = true;
  bool tutorialStop = false;  // He waits at the elevator for the first gold of the game.
};
