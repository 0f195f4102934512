#pragma once

#include "platform/engine/Component.h"

class Text;

// A cave's level button: its hero's level, and a sign while the wallet covers the next.
class ShowHeroLevel : public Component {
 public:
  REF(Text, start_hero_level);
  REF(Node, UpgradeSign);

  void NewHeroInFarm();
  void CheckIfHeroUpgrade();

 private:
  void OnEnable() override { NewHeroInFarm(); }
  int FarmID() const;
};
