#pragma once

#include "platform/engine/Component.h"

class Button;
class Particles;
class Text;

// The reset tower: it takes the heroes' levels and doubles, for good, their damage and the main areas' income.
class ResetManager : public Component {
 public:
  static constexpr double kUnlockGold = 20e15;
  static inline bool gvIsResetTowerUnlocked = false;

  REF(Text, resetCostsTxt);
  REF(Text, currentResetFactorTxt);
  REF(Text, nextResetFactorTxt);
  REF(Text, currentResetFactor2Txt);
  REF(Text, nextResetFactor2Txt);
  REF(Text, resetAboutTxt);  // What a reset does, or why none can be done.
  REF(Button, BtnReset);
  REF(Node, UpgradeSign);
  REF(Particles, flash);

  void SetReset();

 private:
  void OnEnable() override { ProveResetState(); }
  void OnStep() override { ProveResetState(); }
  void ProveResetState();
  void ResetHeroLevels();
};
