#pragma once

#include "platform/engine/Component.h"
#include "state/Tables.h"

class Button;
class Image;
class PlayerStats;
class Text;

// The map: what each main area has earned meanwhile, or what it costs. The families go by area - 1.
class MapManager : public Component {
 public:
  REFS(Button, BtnArea, kMainAreas);
  REFS(Node, LockedViewArea, kMainAreas);
  REFS(Button, BtnBuyArea, kMainAreas);
  REFS(Node, CashViewArea, kMainAreas);
  REFS(Image, AreaBanner, kMainAreas);
  REFS(Node, DLShining, kMainAreas);
  REFS(Node, HereSign, kMainAreas);
  REFS(Button, EventSite, kMainAreas);
  std::array<Ref<Text>, kMainAreas> CashTxtArea{Ref<Text>("CashTxtArea1"), Ref<Text>("CashTxtArea2"),
                                                Ref<Text>("CashTxtArea3"), Ref<Text>("CashTxtArea4"),
                                                Ref<Text>("CashTxtArea5")};

  static double AreaCosts(int area);
  void UnlockArea(int area);

 private:
  void OnEnable() override { SetAreaStates(); }
  void OnStep() override { UpdateBuyButtons(); }  // The gold keeps coming in under the map.
  void SetAreaStates();
  void ProveLockedAreaState(int area);
  void UpdateBuyButtons();
  static double SetAreaOfflineCash(int area);

  The<PlayerStats> playerStats;
};
