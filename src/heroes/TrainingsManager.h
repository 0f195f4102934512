#pragma once

#include "platform/engine/Component.h"
#include "state/Tables.h"

class Button;
class Figure;
class Image;
class Particles;
class Text;

// The barrack: merges copies of a hero into her next stage, which doubles the damage of all of her kind.
class TrainingsManager : public Component {
 public:
  static inline std::array<int, kHeroKinds> gvHeroStageArray = Filled<kHeroKinds>(1);

  REFS(Image, heroSlots, 10);   // The faces; each one's parent is its frame.
  REF(Node, SelectedHeroSlot);  // All that shows once a hero is chosen.
  REF(Node, invitation);
  REF(Figure, ActiveHeroImage);
  REF(Particles, mergeEffect);
  REF(Button, btnMerge);
  REF(Text, txtHeroAmount);
  REF(Text, txtStage);
  REF(Text, txtHeroName);

  static int GetNecessaryNumberOfHeroes(int heroStage) { return std::min(heroStage + 2, 10); }
  static int CopiesNeeded(int heroId) { return GetNecessaryNumberOfHeroes(gvHeroStageArray[heroId - 1]); }
  static int CopiesInInventory(int heroId);

  void SetHeroForTraining(int heroId);
  void MergeHeroes();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowSlots(int copies, int needed);

  int actualHeroId = 1;
};
