#pragma once

#include "platform/engine/Component.h"

class AudioManager;
class Button;
class HeroPoolRotation;
class HeroPortrait;
class Particles;
class Text;

// What the player sees of a summon: the wheel that speeds up, and the reveal of one hero or of nine.
class SummonShow : public Component {
 public:
  struct Slot {
    Ref<Node> back, front;
    std::function<void(int heroID)> show;
  };

  REF(HeroPoolRotation, heroPoolRotation);
  REF(Node, buttons);
  REF(Node, LockedScreen);
  REF(Node, HeroDisplay);
  REF(Node, welcome);  // The button that closes the reveal of one.
  REF(HeroPortrait, portrait);
  REF(Particles, buyHeroEffect2);
  REF(Node, HeroX9Display);
  REF(Button, ShowX9Heroes);
  REF(Node, NewCastleKeys);
  REF(Text, newcastlekeys_text);
  std::vector<Slot> slots;
  int heroID = 0;  // Revealed last.

  bool IsRunning() const;
  void SpinUp();
  void Reveal(int hero, int castleKeys);
  void RevealNine(std::array<int, 9> heroes, int castleKeysEach);
  void CloseHeroDisplay();

 private:
  void OnEnable() override;
  void OnDisable() override { CloseHeroDisplay(); }
  Routine ShowX9(std::array<int, 9> heroes, int castleKeysEach);
  Routine SetLockedScreen();
  void ShowNewCastleKeys(int value);

  The<AudioManager> audioManager;
};
