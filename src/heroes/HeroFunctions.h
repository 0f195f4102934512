#pragma once

#include "platform/engine/Component.h"

// The roster of heroes: summoning them, placing them in caves, and leaving an area.
class HeroFunctions : public Component {
 public:
  static inline bool gvClaimedDailyHero = false, gvEventClaimedDailyHero = false;

  void RebuildInventory();
  void NewPlayersBundleHero();
  void LegendaryBundleHero();
  void EventLegendaryHeroBundle();
  void DailyFreeHero();
  void ClearAreaFarms(int newAreaNr);
};
