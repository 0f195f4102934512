#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "state/Tables.h"

class PlayerStats;
class SummonShow;

// The roster of heroes: summoning and granting them, placing them in caves, and leaving an area.
class HeroFunctions : public Component {
 public:
  enum Tier { kLow, kMid, kTop };

  static constexpr std::array<const char*, kHeroKinds> gvHeroNamesList{
      "Bellona",  "Nisha",     "Aja",     "Antandra", "Cahira",  "Zelda",      "Orithia", "Arwen",
      "Isra",     "Yuna",      "Thenra",  "Aredhel",  "Loelia",  "Morwen",     "Mamoru",  "Urda",
      "Yimkaja",  "Iana",      "Shira",   "Dineth",   "Fianna",  "Thalestris", "Alivia",  "Hyasur",
      "Euda",     "Svisellra", "Alyth",   "Lumiel",   "Viveka",  "Asina",      "Fia",     "Seraphina",
      "Inthiyra", "Tillie",    "Ptolema", "Naira",    "Benakra", "Calalaera",  "Morgana", "Lilith"};
  static inline bool gvClaimedDailyHero = false, gvEventClaimedDailyHero = false;
  static inline int gvCurrentFarmID = 0;      // The cave whose hero panel was opened last.
  static inline HeroTable gvSortedHeroArray;  // Copies of the rows that stand in no cave, most stars first.

  // HeroFunctions.cpp
  static HeroTable CreateInventoryHeroes(const HeroTable& heroes);
  void RebuildInventory();
  void ResortHeroArray();
  void ResetNewHeroValues();  // After levels were set back or a stage was raised: the caves take it up.
  void SellAndDeleteHero(int heroIndex);

  void NewPlayersBundleHero() { GetPremiumHero(20); }
  void LegendaryBundleHero() { GetPremiumHero(40); }
  void EventLegendaryHeroBundle() { GetPremiumHero(38); }
  void GetEventRewardHero(int nextRewardHeroId);  // Always for the main areas.
  void GetEventRouletteHero(int rewardHeroId);    // Always for the event areas.

  // HeroSummons.cpp
  void NewHero(Tier tier);
  void NewHerox9(Tier tier);
  void DailyFreeHero();
  void GetAdRewardHero();

  // HeroPlacing.cpp
  void SetHeroInFarm(int heroIndex);
  void UnequipHero();
  void UnequipAllHeroes();
  void EquipAllHeroes();

  // AreaSwitch.cpp
  void ClearAreaFarms(int newAreaNr);

 private:
  struct Draw {
    Tier tier;
    bool isFree;
  };

  void OnStart() override { ResortHeroArray(); }
  void AppendHero(int heroID, bool toEventSide);
  void GetPremiumHero(int heroID);

  Routine ShowHero(Draw draw);
  void FinishDraw();
  int NewHeroBought(Tier tier);

  void Place(int heroIndex, int cave);
  void TakeOut(int cave);

  The<PlayerStats> playerStats;
  The<SummonShow> show;
  std::optional<Draw> waitingDraw;
};
