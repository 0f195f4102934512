#pragma once

#include "platform/engine/Component.h"
#include "state/Tables.h"

// The roster of heroes: summoning them, placing them in caves, and leaving an area.
class HeroFunctions : public Component {
 public:
  static constexpr std::array<const char*, kHeroKinds> gvHeroNamesList{
      "Bellona",  "Nisha",     "Aja",     "Antandra", "Cahira",  "Zelda",      "Orithia", "Arwen",
      "Isra",     "Yuna",      "Thenra",  "Aredhel",  "Loelia",  "Morwen",     "Mamoru",  "Urda",
      "Yimkaja",  "Iana",      "Shira",   "Dineth",   "Fianna",  "Thalestris", "Alivia",  "Hyasur",
      "Euda",     "Svisellra", "Alyth",   "Lumiel",   "Viveka",  "Asina",      "Fia",     "Seraphina",
      "Inthiyra", "Tillie",    "Ptolema", "Naira",    "Benakra", "Calalaera",  "Morgana", "Lilith"};
  static inline bool gvClaimedDailyHero = false, gvEventClaimedDailyHero = false;

  void RebuildInventory();
  void NewPlayersBundleHero();
  void LegendaryBundleHero();
  void EventLegendaryHeroBundle();
  void DailyFreeHero();
  void ClearAreaFarms(int newAreaNr);
};
