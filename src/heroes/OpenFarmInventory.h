#pragma once

#include "platform/engine/Component.h"

class Button;
class HeroSummary;
class Text;

// A cave's hero panel: the card of the hero who stands there, above the list of those who stand nowhere.
class OpenFarmInventory : public Component {
 public:
  REF(Text, title);
  REF(HeroSummary, AssignedFarmHero);
  REF(Node, emptyCard);
  REF(Node, FarmHeroes);  // The list.
  REF(Node, hireHeroBtnObj);
  REF(Node, softTutorialArrow);
  REF(Button, btnEquipAll);
  std::function<HeroSummary&(Node& list, int heroIndex)> heroObject;  // Adds a row.
  std::function<void(int cave)> onHeroShown;                          // Has the card's skill bar follow that cave.

  void GetFarmID(int cave);  // Opens the panel.
  void Refresh();            // Rows exist only while the panel is open.

 private:
  void OnEnable() override { Refresh(); }
  void OnDisable() override;
};
