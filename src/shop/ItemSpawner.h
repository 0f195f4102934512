#pragma once

#include "platform/engine/Component.h"

class AudioManager;
enum class Sound;

// Sets off a burst of coins, gems or tickets: its object's ten children, each of which flies when it is shown.
class ItemSpawner : public Component {
 public:
  static constexpr int kFigures = 10;

  REF(Node, AchieveDiamonds);  // While this is not shown, the last two bursts are skipped.

  void Burst(int firstFigure = 0);  // Without a sound, for a reward that plays its own.
  void StartCoinAnimation();
  void GetUpgrdDiamondsAnimation();
  void SellHeroDiamondsAnimation();
  void StartDiamondAnimation();
  void GetEventTicketsAnimation();

 private:
  void SetOff(Sound sound, int firstFigure);

  The<AudioManager> audioManager;
};
