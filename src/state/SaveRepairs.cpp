/*
 * Turns freshly loaded state into state that the game can index and calculate with, by running a
 * fixed list of repairs over the global variables. Values from records with a single area are
 * first moved into the arrays, then numbers are limited, and only then are the tables of heroes
 * and managers checked, because those checks use the limited cave counts. The record itself is
 * asked only whether a key was present; the values come from the live state that SaveData::Apply
 * has filled.
 */
#include <cfloat>
#include <limits>
#include <set>

#include "events/DailyReward.h"
#include "events/EventTimer.h"
#include "events/SpinTimer.h"
#include "events/WheelOfFortune.h"
#include "heroes/TrainingsManager.h"
#include "platform/Platform.h"
#include "platform/storage/Preferences.h"
#include "production/DemolishTimer.h"
#include "progression/CastleRooms.h"
#include "progression/CastleTimer.h"
#include "progression/ChestTimer.h"
#include "progression/ItemBonus.h"
#include "shop/BundleTimer.h"
#include "state/GameState.h"
#include "state/SaveData.h"

namespace {

using State = GameState;

constexpr int kMostCopies = 1'000'000'000;  // Leaves an int room to count on.
// As an upper limit this changes nothing in an int, so where it is used only the lower limit has
// an effect.
constexpr int kMostCount = std::numeric_limits<int>::max();

// All three arguments must have the same type, hence 0.f for the volumes. The lowest value must
// not exceed the highest, as std::clamp requires.
template <class T>
void Limit(T& value, T lowest, T highest) {
  value = std::clamp(value, lowest, highest);
}

void LimitAll(auto& values, int lowest, int highest) {
  for (int& value : values) Limit(value, lowest, highest);
}

// Fills the first area of each array from its single old value, but only where the record lacks
// the array. The other areas keep their defaults.
void SeedAreasFromSingleArea(const SaveData& record) {
  const auto seed = [&](std::string_view key, auto& areas, const auto& old) {
    if (!record.Has(key)) areas[0] = old;
  };
  // Done before the seeding below, so that the first area starts at level 1 and not 0 when the
  // record has no level at all.
  if (!record.Has("ElevatorLevelArray") && SaveData::ElevatorLevel == 0) SaveData::ElevatorLevel = 1;
  if (!record.Has("BankLevelArray") && SaveData::BankLevel == 0) SaveData::BankLevel = 1;
  seed("FarmNumberArray", State::gvFarmNumberArray, SaveData::FarmNumber);
  seed("ElevatorLevelArray", State::gvElevatorLevelArray, SaveData::ElevatorLevel);
  seed("BankLevelArray", State::gvBankLevelArray, SaveData::BankLevel);
  // The old values are kept as they were read; what they seed is held to what the game can take.
  seed("StoredElevatorCashArray", State::gvStoredElevatorCashArray,
       std::clamp(SaveData::StoredElevatorCash, 0.0, DBL_MAX));
  seed("DemolishedArray", State::gvDemolishedArray, SaveData::demolished);
  seed("FarmsDemolishedArray", State::gvFarmsDemolishedArray, SaveData::FarmsDemolished);
  // Held at 0 or more here because LimitNumbers does not cover these durations. Negative counts
  // and levels among the other seeds are caught there.
  seed("DemolishDurationArray", DemolishTimer::gvDemolishDurationArray, std::max(SaveData::DemolishDuration, 0));
  seed("NextFarmLockNumberArray", State::gvNextFarmLockNumberArray, SaveData::NextFarmLockNumber);
  // The old time was a preference of its own and not a part of the record.
  seed("LastSavedDateTimesArray", State::gvLastSavedDateTimesArray,
       Host().preferences->GetString("lastSavedTimeAndDate"));
}

void LimitNumbers(const SaveData&) {
  // Areas count from 1, while the arrays are indexed from 0.
  Limit(State::gvAreaNumber, 1, kAreas);
  LimitAll(State::gvFarmNumberArray, 0, kCavesPerArea);
  LimitAll(State::gvNextFarmLockNumberArray, 0, kCavesPerArea + 5);
  LimitAll(State::gvFarmsDemolishedArray, 0, kLockGates);
  LimitAll(State::gvElevatorLevelArray, 0, kMostCount);
  LimitAll(State::gvBankLevelArray, 0, kMostCount);
  LimitAll(State::gvResearchArray, 0, 5);
  LimitAll(TrainingsManager::gvHeroStageArray, 1, kMostDoublings);
  for (auto& cards : State::gvItemCardsArray) {
    LimitAll(cards, 0, kMostCopies);
    // The first cell has a range of its own, 0 to 6, which narrows the general limit just applied.
    Limit(cards[0], 0, 6);
  }
  LimitAll(State::gvChestArray, 0, kMostCopies);
  Limit(State::gvEventBundleFactor, 0, kMostDoublings);
  for (int* timer : {&ItemBonus::gvAdBoostTimer, &ItemBonus::gvEventAdBoostTimer}) Limit(*timer, 0, 365 * kDay);
  Limit(ItemBonus::gvPremiumDoubleCash, 0, kMostDoublings);
  Limit(State::gvEventMilestones, 0, 20);
  Limit(State::gvUnlockedAreas, 0, kMainAreas);
  Limit(State::gvVolumeSounds, 0.f, 1.f);
  Limit(State::gvVolumeMusic, 0.f, 1.f);
  // An index past the end starts over at 0 instead of stopping at the last day, as Limit would
  // have it.
  if (DailyReward::gvDailyRewards < 0 || DailyReward::gvDailyRewards >= DailyReward::kDays)
    DailyReward::gvDailyRewards = 0;
}

// A countdown belongs to a demolition that is paid.
void RepairLockGates(const SaveData&) {
  for (int area = 0; area < kAreas; ++area) {
    if (!State::gvDemolishedArray[area]) DemolishTimer::gvDemolishDurationArray[area] = 0;
  }
}

void FixHeroStars(const SaveData& record) {
  // The order matters: without a hero table the flag stays as it was. Otherwise exchange sets it
  // and returns the old value, and as the flag is saved, the stars are recalculated once per save.
  if (!record.Has("heroArray") || std::exchange(State::gvHeroStarsFixed, true)) return;
  // The stars follow from the id alone: id 12 is above 5 and 10, which gives 3. The header row
  // gets a star too, which RepairRows clears later.
  for (HeroRow& hero : State::gvHeroArray) hero[HeroColumn::Stars] = StarsOfHero(hero[HeroColumn::Id]);
}

// Gives a table its header, and each row its own index, a known kind or none, a skill timer, and a place (a cave or an
// area) only if that exists and is not taken.
template <class Column>
void RepairRows(std::vector<TableRow<Column>>& table, SkillTable& skills, int kinds, Column placeColumn, auto isPlace) {
  if (table.empty()) return;
  // Row 0 has to exist so that a skill index of 0 can never point at a real timer.
  if (skills.empty()) skills.emplace_back();
  table[0] = {};
  std::set<int> taken;
  for (int index = 1; index < std::ssize(table); ++index) {
    TableRow<Column>& row = table[index];
    int &kind = row.front(), &place = row[placeColumn], &skill = row[Column::SkillIndex];
    row[Column::Index] = index;
    // Kind 0 marks a row as sold. The row stays in place, since removing it would shift the index
    // of those behind it.
    if (kind > kinds) kind = 0;
    // The insert comes last, so a sold row or one with an invalid place does not claim it. Of two
    // rows with the same place the earlier keeps it, and the later goes to 0.
    if (kind == 0 || !isPlace(place) || !taken.insert(place).second) place = 0;
    if (skill < 1 || skill >= std::ssize(skills)) {
      // The size before appending is the index of the new row: with 4 rows the skill becomes 4 and
      // the table then has 5.
      skill = static_cast<int>(skills.size());
      skills.emplace_back();
    }
  }
}

// Repairs either the five main areas or the five event areas, depending on the first one. Both
// share the skill tables, so new timers of either side go to the end of the same table.
void RepairSide(int firstArea, bool needed, HeroTable& heroes, ManagerTable& elevatorManagers,
                ManagerTable& bankManagers) {
  const auto isArea = [=](int area) { return area >= firstArea && area < firstArea + kMainAreas; };
  const auto isCave = [=](int farmID) {
    // Cave numbers start at 1 and run on through the areas: 30 gives 59 / 30 = 1 and 31 gives 60 /
    // 30 = 2. A 0 gives area 0, which isArea refuses before the array is indexed.
    const int area = (farmID + kCavesPerArea - 1) / kCavesPerArea;
    return isArea(area) && (farmID - 1) % kCavesPerArea < State::gvFarmNumberArray[area - 1];
  };
  // Without a running event its empty tables stay empty, and RepairRows passes over them.
  if (needed) {
    if (heroes.empty()) heroes.emplace_back();
    if (elevatorManagers.empty()) elevatorManagers.emplace_back();
    if (bankManagers.empty()) bankManagers.emplace_back();
  }
  RepairRows(heroes, State::gvHeroSkillArray, kHeroKinds, HeroColumn::FarmID, isCave);
  RepairRows(elevatorManagers, State::gvElvtrSkillArray, 12, ManagerColumn::Area, isArea);
  RepairRows(bankManagers, State::gvBankSkillArray, 12, ManagerColumn::Area, isArea);
  for (HeroRow& hero : heroes) {
    if (hero[HeroColumn::Id] == 0) continue;
    Limit(hero[HeroColumn::Level], 1, kMostCount);
    Limit(hero[HeroColumn::Stars], 1, 6);
    // RepairRows has left only existing caves, each with one hero, so the index is within the
    // array and no entry is overwritten.
    if (const int farmID = hero[HeroColumn::FarmID]) State::gvFarmHeroListArray[farmID - 1] = hero[HeroColumn::Index];
  }
}

void RepairTables(const SaveData&) {
  State::gvFarmHeroListArray = {};  // The heroes' own rows say where they stand.
  RepairSide(1, true, State::gvHeroArray, State::gvElvtrManagerArray, State::gvBankManagerArray);
  RepairSide(kMainAreas + 1, EventTimer::gvEventIsActive, State::gvEventHeroArray, State::gvEventElvtrManagerArray,
             State::gvEventBankManagerArray);
}

void RestoreItemKinds(const SaveData&) {
  for (size_t row = 0; row < ItemBonus::gvItemArray.size(); ++row) {
    // Only the owned count is taken from the save; the other columns come from kItems again, so
    // changed item values also reach old saves.
    const int owned = ItemBonus::gvItemArray[row][ItemColumn::Owned];
    ItemBonus::gvItemArray[row] = ItemBonus::kItems[row];
    ItemBonus::gvItemArray[row][ItemColumn::Owned] = owned;
  }
}

void StartIdleTimers(const SaveData&) {
  if (State::gvActiveBundles[1] && BundleTimer::gvNpBundleTimer == 0) BundleTimer::gvNpBundleTimer = Now() + kDay;
  if (ChestTimer::gvChestTimer == 0) ChestTimer::gvChestTimer = Now() + 2 * kHour;
  // Without a running timer the spins are filled up to 5. With one running, a count of 3 stays 3
  // and only more than 5 is cut.
  if (SpinTimer::gvSpinTimer == 0 || WheelOfFortune::gvSpinsCount > 5) WheelOfFortune::gvSpinsCount = 5;
}

// A room is at its timer's level, or one below while it is being built.
void RepairCastle(const SaveData&) {
  for (const CastleRoom& room : kCastleRooms) {
    CastleTimerRow& timer = CastleTimer::gvCastleTimerArray[room.row];
    Limit(room.Factor(), 1, room.maxLevel + 1);
    // With a maximum of 10, a room at 4 allows a timer level of 4 or 5, and a room at 11 just 11.
    // The factor must be limited first, or the lower bound could exceed the upper.
    Limit(timer[CastleTimerColumn::Level], room.Factor(), std::min(room.Factor(), room.maxLevel) + 1);
    // Equal levels mean that nothing is being built, so no end time may remain.
    if (timer[CastleTimerColumn::Level] == room.Factor()) timer[CastleTimerColumn::End] = 0;
  }
}

// An end that cannot be read has passed.
void RepairEvent(const SaveData&) {
  if (EventTimer::gvNextEventNr < 1 || EventTimer::gvNextEventNr > kMainAreas) EventTimer::gvNextEventNr = 3;
  Limit(EventTimer::gvLastMainDungeon, 0, kMainAreas);
  Limit(EventTimer::gvNextEventReward, 0, 20);
  EventTimer::gvFinishEventDate = ParseDateText(EventTimer::gvLastEventDate).value_or(0);
}

}  // namespace

void RepairLoadedState(const SaveData& record) {
  // Seeding has to come before the limits, which also hold the seeded values, and the limits
  // before RepairTables, which trusts the cave counts. The functions share one signature so that
  // they fit in one list, even where the record is not used.
  for (const auto repair : {SeedAreasFromSingleArea, LimitNumbers, RepairLockGates, FixHeroStars, RepairTables,
                            RestoreItemKinds, StartIdleTimers, RepairCastle, RepairEvent}) {
    repair(record);
  }
}
