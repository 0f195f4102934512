#pragma once

#include "platform/engine/Component.h"

class Button;
class Text;

// Sells research points for main gold, each dearer than the last.
class BuyResearchPoints : public Component {
 public:
  REF(Button, btnBuy1ResearchPoint);
  REF(Button, btnBuy10ResearchPoints);
  REF(Text, txtResearchPoints);
  REF(Text, txtResearchCosts1Point);
  REF(Text, txtResearchCosts10Points);

  void BuyNewResearchPoints(int researchPoints);  // 1 or 10.
  void SetBuyButtonsInteractable();

 private:
  void OnEnable() override { SetBuyButtonsInteractable(); }
};
