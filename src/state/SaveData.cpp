/*
 * Converts the live game state to and from one flat JSON record, driven by the table kFields,
 * whose entries tie a key to a variable and to a pair of functions that read and write its type.
 * Parse runs the readers against throwaway values to check a text, Apply runs them again on the
 * live variables, and Write walks the same table to produce a record. The small factory functions
 * above the table decide how a value is stored and what a null does to it. Apply ignores the
 * result of a reader, so it relies on Parse having refused a bad record first.
 */
#include "state/SaveData.h"

#include <cfloat>
#include <deque>
#include <limits>

#include "events/AchievmentManager.h"
#include "events/DailyReward.h"
#include "events/EventTimer.h"
#include "events/ProgressQuestManager.h"
#include "events/SpinTimer.h"
#include "events/WheelOfFortune.h"
#include "heroes/HeroFunctions.h"
#include "heroes/HeroTrainingTutorial.h"
#include "heroes/TrainingsManager.h"
#include "platform/engine/Restartable.h"
#include "production/DemolishTimer.h"
#include "production/FarmLockRewards.h"
#include "progression/CastleManager.h"
#include "progression/CastleTimer.h"
#include "progression/ChestManager.h"
#include "progression/ChestTimer.h"
#include "progression/ItemBonus.h"
#include "progression/RandomBoostTimer.h"
#include "progression/ResearchManager.h"
#include "shop/BundleTimer.h"
#include "shop/MapTutorial.h"
#include "state/GameState.h"

namespace {

// No number that the game uses but the day key is ever negative, and no count may be so large that counting on would
// overflow. An amount is kept whole up to the largest number, where the game's own amounts stop.
constexpr double kLargestInt = 2'100'000'000, kLargestAmount = DBL_MAX;

// Each Read leaves `value` as it is for a null, and is false for something of the wrong kind.
template <class T>
bool Read(const Json& json, T& value) {
  // Read calls itself for the elements of an array, so a null inside a table also leaves just that
  // one element as it was.
  if (json.IsNull()) return true;
  // These three types are taken only from JSON of exactly that kind. Nothing is converted or
  // clamped here, so an int64_t may be negative, which the day key needs.
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int64_t> || std::is_same_v<T, std::string>) {
    if (json.As<T>()) value = *json.As<T>();
    // The pointer is what counts, not the value behind it, so a stored false or 0 is still a
    // successful read.
    return json.As<T>();
  } else if constexpr (std::is_arithmetic_v<T>) {
    // A double may go up to DBL_MAX; int and float stop at 2'100'000'000. That is 47'483'647 below
    // the largest 32-bit int, which is the room left for counting on after a load.
    const double largest = std::is_same_v<T, double> ? kLargestAmount : kLargestInt;
    // Clamping comes before the cast because converting a double that is out of range for an int
    // is undefined. A stored -5 becomes 0, 3'000'000'000 becomes 2'100'000'000, and 2.9 becomes 2
    // in an int.
    value = static_cast<T>(std::clamp(json.Number().value_or(0), 0.0, largest));
    // Something that is no number has already set the value to 0 here, but the false result still
    // reports it.
    return json.Number().has_value();
  } else {
    // What is left are containers: vectors, fixed arrays and the rows that derive from them,
    // nested to any depth.
    const Json::Array* items = json.As<Json::Array>();
    if (!items) return false;
    // Only a container that can grow takes the length of the stored array. For a std::array the
    // requires test fails and its size stays.
    if constexpr (requires { value.resize(0); }) value.resize(items->size());
    // The shorter length wins. With a fixed array of 10 and 5 stored elements, the last 5 keep
    // their values; with 12 stored, the last 2 are dropped.
    for (size_t i = 0; i < std::min(items->size(), value.size()); ++i) {
      // A bad element stops the read with the earlier ones already replaced. Parse therefore reads
      // into a scratch value, so that a refused record leaves no half-filled live table.
      if (!Read((*items)[i], value.data()[i])) return false;
    }
    return true;
  }
}

// One key of the record and the live field behind it.
struct Field {
  // Holds a view and no copy, so the key has to outlive the table. The string literals in kFields
  // do.
  std::string_view key;
  // The type is erased here. Only the two functions below know it, so the three must come from the
  // same MakeField call.
  void* live;
  bool (*read)(const Json& json, void* live);  // With no live field it only checks.
  // Writes the value alone; the caller has already put the key into the record.
  void (*write)(JsonWriter& record, const void* live);
};

// Builds an entry for a variable of type T. The reader and writer are template arguments rather
// than parameters, so the lambdas capture nothing and can be stored as ordinary function pointers.
template <class T, auto ReadValue, auto WriteValue>
Field MakeField(std::string_view key, T& live) {
  const Restartable reset(live);
  return {key, &live,
          [](const Json& json, void* target) {
            // Stands in for the live variable when the target is null, so a check goes through
            // exactly the same conversion as a real load and its outcome is thrown away.
            T scratch{};
            return ReadValue(json, target ? *static_cast<T*>(target) : scratch);
          },
          [](JsonWriter& record, const void* source) { WriteValue(record, *static_cast<const T*>(source)); }};
}

// The reader for values that the game uses directly. It differs from Read only in what a null does
// to a number or a bool.
template <class T>
bool ReadPlain(const Json& json, T& value) {
  // Numbers and bools start from zero, so a key that the record lacks does not leave the value of
  // the state that was live before. Strings and containers are not reset and keep theirs.
  if constexpr (std::is_arithmetic_v<T>) value = {};
  return Read(json, value);
}

// A value that the game does not use comes back as it was read, negative or large, within what its type holds.
template <class T>
bool ReadKept(const Json& json, T& value) {
  // Only int and double need a path of their own, since Read would clamp them at 0. Other types
  // lose nothing by going through ReadPlain.
  if constexpr (std::is_same_v<T, int> || std::is_same_v<T, double>) {
    value = {};
    if (json.IsNull()) return true;
    const std::optional<double> number = json.Number();
    // Unlike Read, this does not clamp to the game's range, so a text or an object must be refused
    // before there is a number to convert.
    if (!number) return false;
    if constexpr (std::is_same_v<T, int>) {
      // Limited just to what an int can hold: -5 stays -5, and 3'000'000'000 becomes
      // 2'147'483'647. Code that uses such a value must bring it into the game's range itself.
      value = static_cast<int>(
          std::clamp<double>(*number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    } else {
      value = *number;
    }
    return true;
  } else {
    return ReadPlain(json, value);
  }
}

// Serves plain, kept and carried values alike, since those differ only in how they are read.
template <class T>
void WritePlain(JsonWriter& record, const T& value) {
  record.Value(value);
}

// Reads a table that is stored as a string whose content is JSON, so it is parsed a second time.
// An array of 1 and 2 arrives as a string holding [1, 2], not as a JSON array.
template <class T>
bool ReadTable(const Json& json, T& table) {
  const std::string* text = json.As<std::string>();
  // An absent or empty text counts as a table that was never stored: the read succeeds and the
  // table keeps its value. A key that holds a number, a bool or a bare array gives no string and
  // is not null, so it fails.
  if (!text || text->empty()) return text || json.IsNull();
  const std::optional<Json> parsed = Json::Parse(*text);
  // The text null also parses, and Read then leaves the table alone. Broken JSON or an element of
  // the wrong kind makes the whole field fail.
  return parsed && Read(*parsed, table);
}

// Counterpart of ReadTable: writes the table as JSON text and puts that text into the record as
// one string value.
template <class T>
void WriteTable(JsonWriter& record, const T& table) {
  // One writer for each table type, kept between calls to reuse its buffer. It must be cleared
  // before use, and because it is shared, two threads must not write at the same time.
  static JsonWriter text(JsonWriter::kIndented);
  text.Clear();
  // An empty vector is stored as the text null and not as an empty array, so loading it leaves the
  // live table untouched and Has reports the key as lacking. A fixed array with elements is never
  // empty and is written in full.
  record.Value((table.empty() ? text.Null() : text.Value(table)).Text());
}

// The usual entry: a value that stands in the record itself and becomes 0 or false when it is
// lacking.
template <class T>
Field Plain(std::string_view key, T& live) {
  return MakeField<T, ReadPlain<T>, WritePlain<T>>(key, live);
}

// Stored as a text that is JSON itself.
template <class T>
Field Table(std::string_view key, T& live) {
  // Here a null or missing key keeps the live table, so defaults for a new game survive the
  // loading of a record that does not know the table.
  return MakeField<T, ReadTable<T>, WriteTable<T>>(key, live);
}

// Read and written back, but of no use to the game, or only to seed what it uses.
template <class T>
Field Kept(std::string_view key, T& live) {
  // Reads with ReadKept, so a negative or very large number is not changed by one load and save.
  return MakeField<T, ReadKept<T>, WritePlain<T>>(key, live);
}

// Of no use to the game any more, but written back as it was read.
template <class T>
Field Carried(std::string_view key) {
  // A deque, because emplace_back on it never moves the elements that exist, and the entries in
  // kFields hold pointers to them. With a vector the earlier pointers would dangle as soon as it
  // grew. The carried keys of one type share a deque, with one element each.
  static std::deque<T> values;
  return Kept(key, values.emplace_back());
}

using State = GameState;

// The keys, their spelling and their order are the format: never change one.
const Field kFields[] = {
    Plain("AreaNumber", State::gvAreaNumber),
    Plain("Cash", State::gvCash),
    Plain("SuperCash", State::gvSuperCash),
    Plain("EventCash", State::gvEventCash),
    Plain("EventGems", State::gvEventGems),
    Plain("EventPoints", State::gvEventPoints),
    Plain("HeroTickets", State::gvHeroTickets),
    Plain("CastleKeys", State::gvCastleKeys),
    Kept("FarmNumber", SaveData::FarmNumber),
    Carried<int>("FarmNumber2"),
    Table("FarmNumberArray", State::gvFarmNumberArray),
    Plain("HeroesBought", State::gvHeroesBought),
    Plain("ElvtrManagersBougth", State::gvElvtrManagersBought),
    Plain("BankManagersBougth", State::gvBankManagersBought),
    Plain("HeroesDeleted", State::gvHeroesDeleted),
    Kept("FarmsDemolished", SaveData::FarmsDemolished),
    Carried<int>("FarmsDemolished2"),
    Table("FarmsDemolishedArray", State::gvFarmsDemolishedArray),
    Kept("NextFarmLockNumber", SaveData::NextFarmLockNumber),
    Carried<int>("NextFarmLockNumber2"),
    Table("NextFarmLockNumberArray", State::gvNextFarmLockNumberArray),
    Kept("DemolishDuration", SaveData::DemolishDuration),
    Carried<int>("DemolishDuration2"),
    Table("DemolishDurationArray", DemolishTimer::gvDemolishDurationArray),
    Kept("demolished", SaveData::demolished),
    Carried<bool>("demolished2"),
    Plain("heroStarsFixed", State::gvHeroStarsFixed),
    Table("DemolishedArray", State::gvDemolishedArray),
    Table("heroArray", State::gvHeroArray),
    Table("eventHeroArray", State::gvEventHeroArray),
    Table("unlockedHeroes", State::gvUnlockedHeroes),
    Table("unlockedEventHeroes", State::gvUnlockedEventHeroes),
    Table("farmHeroListArray", State::gvFarmHeroListArray),
    Table("elvtrManagerArray", State::gvElvtrManagerArray),
    Table("eventElvtrManagerArray", State::gvEventElvtrManagerArray),
    Table("bankManagerArray", State::gvBankManagerArray),
    Table("eventBankManagerArray", State::gvEventBankManagerArray),
    Table("heroSkillArray", State::gvHeroSkillArray),
    Table("elvtrSkillArray", State::gvElvtrSkillArray),
    Table("bankSkillArray", State::gvBankSkillArray),
    Carried<std::string>("itemList"),
    Plain("LastDate", State::gvLastDate),
    Plain("playTimeSeconds", State::gvPlayTimeSeconds),
    Kept("firstPurchase", State::gvFirstPurchase),
    Plain("tutorialSessionID", State::gvSessionID),
    Plain("dailyHeroClaimed", HeroFunctions::gvClaimedDailyHero),
    Plain("eventDailyHeroClaimed", HeroFunctions::gvEventClaimedDailyHero),
    Plain("GameRated", State::gvGameRated),
    Table("LastSavedDateTimesArray", State::gvLastSavedDateTimesArray),
    Table("IdleCashArray", State::gvIdleCashArray),
    Carried<std::string>("lastTimeStampCastle"),
    Plain("X2BoostTime", ItemBonus::gvBoostTimerX2),
    Plain("X5BoostTime", ItemBonus::gvBoostTimerX5),
    Plain("X10BoostTime", ItemBonus::gvBoostTimerX10),
    Plain("X50BoostTime", ItemBonus::gvBoostTimerX50),
    Plain("X100BoostTime", ItemBonus::gvBoostTimerX100),
    Plain("X100BoostResetTime", ItemBonus::gvX100ResetTimer),
    Plain("AdBoostTimer", ItemBonus::gvAdBoostTimer),
    Table("itemArray", ItemBonus::gvItemArray),
    Plain("AdRewardTimer", ItemBonus::gvAdRewardTimer),
    Plain("X2AdsWatched", State::gvX2AdsWatched),
    Plain("EventAdRewardTimer", ItemBonus::gvEventAdRewardTimer),
    Plain("X2EventAdsWatched", State::gvX2EventAdsWatched),
    Plain("EventAdBoostTimer", ItemBonus::gvEventAdBoostTimer),
    Kept("ElevatorLevel", SaveData::ElevatorLevel),
    Carried<int>("ElevatorLevel2"),
    Table("ElevatorLevelArray", State::gvElevatorLevelArray),
    Plain("DailyUpgradedElevatorLvl", State::gvDailyUpgradedElevatorLvl),
    Kept("StoredElevatorCash", SaveData::StoredElevatorCash),
    Carried<double>("StoredElevatorCash2"),
    Table("StoredElevatorCashArray", State::gvStoredElevatorCashArray),
    Kept("BankLevel", SaveData::BankLevel),
    Carried<int>("BankLevel2"),
    Table("BankLevelArray", State::gvBankLevelArray),
    Plain("DailyUpgradedBankLvl", State::gvDailyUpgradedBankLvl),
    Plain("ActiveBundles", State::gvActiveBundles),
    Plain("PremiumDoubleCash", ItemBonus::gvPremiumDoubleCash),
    Plain("npBundleTimer", BundleTimer::gvNpBundleTimer),
    Plain("ChestTimer", ChestTimer::gvChestTimer),
    Plain("isChestVideoAvailable", ChestManager::gvIsChestVideoAvailable),
    Plain("isChestTimerFinished", ChestTimer::gvIsChestTimerFinished),
    Plain("isNoAdsActive", State::gvIsNoAdsActive),
    Plain("IsRandomBoostAvailable", RandomBoostTimer::gvIsRandomBoostAvailable),
    Plain("AreDailyQuestsCompleted", AchievmentManager::gvAreDailyQuestsCompleted),
    Plain("DailyElevatorUpgrade", State::gvDailyElevatorUpgrade),
    Plain("DailyBankUpgrade", State::gvDailyBankUpgrade),
    Plain("DailyHeroUpgrade", State::gvDailyHeroUpgrade),
    Plain("DailyUpgradedHeroLvl", State::gvDailyUpgradedHeroLvl),
    Plain("DailyOfflineUpgrade", State::gvDailyOfflineUpgrade),
    Plain("DailyNumberOfflineCash", State::gvDailyNumberOfflineCash),
    Plain("DailyUsedItems", State::gvDailyUsedItems),
    Plain("IsDailyItemUsed", State::gvIsDailyItemUsed),
    Plain("DailyClaimed", DailyReward::gvDailyClaimed),
    Plain("DailyRewards", DailyReward::gvDailyRewards),
    Plain("FarmArea1RewardCount", State::gvFarmAreaRewardCount[0]),
    Plain("FarmArea1QuestState", State::gvFarmAreaQuestState[0]),
    Plain("FarmArea2RewardCount", State::gvFarmAreaRewardCount[1]),
    Plain("FarmArea2QuestState", State::gvFarmAreaQuestState[1]),
    Plain("FarmArea3RewardCount", State::gvFarmAreaRewardCount[2]),
    Plain("FarmArea3QuestState", State::gvFarmAreaQuestState[2]),
    Plain("FarmArea4RewardCount", State::gvFarmAreaRewardCount[3]),
    Plain("FarmArea4QuestState", State::gvFarmAreaQuestState[3]),
    Plain("FarmArea5RewardCount", State::gvFarmAreaRewardCount[4]),
    Plain("FarmArea5QuestState", State::gvFarmAreaQuestState[4]),
    Plain("LoginMultipleDaysCount", State::gvLoginMultipleDaysCount),
    Plain("LoginMultipleDaysRewardCount", State::gvLoginMultipleDaysRewardCount),
    Plain("HeroLevelCount", State::gvHeroLevelCount),
    Plain("HeroLevelRewardCount", State::gvHeroLevelRewardCount),
    Plain("ElevatorLevelCount", State::gvElevatorLevelCount),
    Plain("ElevatorLevelRewardCount", State::gvElevatorLevelRewardCount),
    Plain("BankLevelCount", State::gvBankLevelCount),
    Plain("BankLevelRewardCount", State::gvBankLevelRewardCount),
    Plain("GoldCount", State::gvGoldCount),
    Plain("GoldRewardCount", State::gvGoldRewardCount),
    Plain("DifferentHeroes", State::gvDifferentHeroes),
    Plain("DifferentHeroesRewardCount", State::gvDifferentHeroesRewardCount),
    Plain("AchievmentImagesIndexFarmsArea1", State::gvAchievmentImagesIndexFarmsArea[0]),
    Plain("AchievmentImagesIndexFarmsArea2", State::gvAchievmentImagesIndexFarmsArea[1]),
    Plain("AchievmentImagesIndexFarmsArea3", State::gvAchievmentImagesIndexFarmsArea[2]),
    Plain("AchievmentImagesIndexFarmsArea4", State::gvAchievmentImagesIndexFarmsArea[3]),
    Plain("AchievmentImagesIndexFarmsArea5", State::gvAchievmentImagesIndexFarmsArea[4]),
    Plain("AchievmentImagesIndexHeroLevel", State::gvAchievmentImagesIndexHeroLevel),
    Plain("AchievmentImagesIndexDifferentHeroes", State::gvAchievmentImagesIndexDifferentHeroes),
    Plain("UnlockedAreas", State::gvUnlockedAreas),
    Plain("AreaRewardCount", State::gvAreaRewardCount),
    Table("ProgressQuests", ProgressQuestManager::gvProgressQuests),
    Table("EventProgressQuests", ProgressQuestManager::gvEventProgressQuests),
    Carried<int>("ProgressQuestState"),
    Carried<int>("Bought3to6StarHeroesAmount"),
    Carried<int>("Bought5to6StarHeroesAmount"),
    Carried<int>("OpenendChestQuestAmount"),
    Carried<int>("BoughtResearchPointsAmount"),
    Carried<int>("TrainedHeroesAmount"),
    Carried<int>("UsedBoostItemsAmount"),
    Carried<int>("UsedInstantItemsAmount"),
    Carried<int>("UpgradedCastleRoomsAmount"),
    Carried<int>("ActivatedSkillsAmount"),
    Plain("IsCastleUnlocked", CastleManager::gvIsCastleUnlocked),
    Plain("CastleFactorIdleCash", State::gvCastleFactorIdleCash),
    Plain("CastleFactorTransporterSpeed", State::gvCastleFactorTransporterSpeed),
    Plain("CastleFactorElevatorLoad", State::gvCastleFactorElevatorLoad),
    Plain("CastleFactorEffectTime", State::gvCastleFactorEffectTime),
    Plain("CastleFactorHeroUpgradeCosts", State::gvCastleFactorHeroUpgradeCosts),
    Plain("CastleFactorElevatorUpgradeCosts", State::gvCastleFactorElevatorUpgradeCosts),
    Plain("CastleFactorTransporterUpgradeCosts", State::gvCastleFactorTransporterUpgradeCosts),
    Plain("CastleFactorEffectCooldown", State::gvCastleFactorEffectCooldown),
    Plain("CastleFactorTransporterLoad", State::gvCastleFactorTransporterLoad),
    Plain("CastleFactorAttackSpeed", State::gvCastleFactorAttackSpeed),
    Plain("CastleFactorDungeonReward", State::gvCastleFactorDungeonReward),
    Plain("CastleFactorHeroDamage", State::gvCastleFactorHeroDamage),
    Plain("CastleFactorElevatorSpeed", State::gvCastleFactorElevatorSpeed),
    Table("CastleTimerArray", CastleTimer::gvCastleTimerArray),
    Plain("IsLibraryUnlocked", ResearchManager::gvIsLibraryUnlocked),
    Table("ResearchArray", State::gvResearchArray),
    Plain("ResearchPoints", State::gvResearchPoints),
    Plain("ResearchCosts", State::gvResearchCosts),
    Plain("UnlockStateArea2", State::gvUnlockStateArea[1]),
    Plain("UnlockStateArea3", State::gvUnlockStateArea[2]),
    Plain("UnlockStateArea4", State::gvUnlockStateArea[3]),
    Plain("UnlockStateArea5", State::gvUnlockStateArea[4]),
    Carried<bool>("IsResetTowerUnlocked"),
    Plain("NumberOfResets", State::gvNumberOfResets),
    Plain("HeroesResetIndex", State::gvHeroesResetIndex),
    Table("ItemCardsArray", State::gvItemCardsArray),
    Table("ChestArray", State::gvChestArray),
    Table("HeroStageArray", TrainingsManager::gvHeroStageArray),
    Plain("IsHeroTrainingUnlocked", State::gvIsHeroTrainingUnlocked),
    Plain("IsTutorialDone", State::gvIsTutorialDone),
    Plain("IsTutorialElevatorStopFinished", State::gvIsTutorialElevatorStopFinished),
    Plain("IsTutorialTransporterStopFinished", State::gvIsTutorialTransporterStopFinished),
    Kept("TutorialEventNr", State::gvTutorialEventNr),
    Plain("IsItemsTutorialDone", State::gvIsItemsTutorialDone),
    Plain("IsCardTutorialDone", State::gvIsCardTutorialDone),
    Plain("IsHeroTrainingTutorialDone", HeroTrainingTutorial::gvIsHeroTrainingTutorialDone),
    Plain("IsCastleTutorialDone", MapTutorial::gvIsCastleTutorialDone),
    Plain("IsLibraryTutorialDone", MapTutorial::gvIsLibraryTutorialDone),
    Plain("IsResetTutorialDone", MapTutorial::gvIsResetTutorialDone),
    Plain("NextEventNr", EventTimer::gvNextEventNr),
    Plain("EventIsActive", EventTimer::gvEventIsActive),
    Plain("LastEventDate", EventTimer::gvLastEventDate),
    Plain("NextEventReward", EventTimer::gvNextEventReward),
    Plain("BigEvent", EventTimer::gvBigEvent),
    Plain("FreeEventHeroes", State::gvFreeEventHeroes),
    Plain("EventElvtrManagersBougth", State::gvEventElvtrManagersBought),
    Plain("EventBankManagersBougth", State::gvEventBankManagersBought),
    Plain("SpinsCount", WheelOfFortune::gvSpinsCount),
    Plain("SpinTimer", SpinTimer::gvSpinTimer),
    Plain("isSpinTimerFinished", SpinTimer::gvIsSpinTimerFinished),
    Plain("isDailySpin", WheelOfFortune::gvIsDailySpin),
    Plain("FarmLockRewardNumber", FarmLockRewards::gvFarmLockRewardNumber),
    Plain("IsEventTutorialDone", State::gvIsEventTutorialDone),
    Plain("EventBundleFactor", State::gvEventBundleFactor),
    Plain("IsEventStarterBundleBought", State::gvIsEventStarterBundleBought),
    Plain("LastMainDungeon", EventTimer::gvLastMainDungeon),
    Plain("EventMileStones", State::gvEventMilestones),
    Plain("VolumeSounds", State::gvVolumeSounds),
    Plain("VolumeMusic", State::gvVolumeMusic),
};

}  // namespace

// Checks a text completely before anything is applied. One field of the wrong kind refuses the
// whole record, so a caller gets either a record that every reader accepts or nothing.
std::optional<SaveData> SaveData::Parse(std::string_view text) {
  std::optional<Json> json = Json::Parse(text);
  // Valid JSON is not enough: a bare number or an array has no keys to look up.
  if (!json || !json->As<Json::Object>()) return {};
  for (const Field& field : kFields) {
    // The null target makes the reader work on its scratch value, so parsing, for instance to look
    // at a second record, does not disturb the running game.
    if (!field.read((*json)[field.key], nullptr)) return {};
  }
  SaveData data;
  // The parsed tree is kept as it is, with numbers not yet clamped. That happens again at each
  // read, in Apply and PlayTime.
  data.record_ = std::move(*json);
  return data;
}

// Collects the current value of each entry, in table order. Keys of a loaded record that are not
// in kFields are therefore not carried into the new one.
std::string_view SaveData::Write() {
  // Static so that the returned view stays valid after the function ends. The next call clears the
  // buffer, so a caller that needs the text for longer has to copy it.
  static JsonWriter record;
  record.Clear();
  record.BeginObject();
  // Key returns the writer, positioned for the value, and the entry's function then adds exactly
  // that value.
  for (const Field& field : kFields) field.write(record.Key(field.key), field.live);
  return record.EndObject().Text();
}

// Takes the play time from this record and not from the live state, so records can be compared
// without applying them.
int SaveData::PlayTime() const {
  // Stays 0 if the record has no play time; a negative one is read as 0 as well.
  int seconds = 0;
  Read(record_["playTimeSeconds"], seconds);
  return seconds;
}

// Tells whether a key brought something, which the live state cannot show, since a default looks
// the same there as a loaded value.
bool SaveData::Has(std::string_view key) const {
  const std::string* text = record_[key].As<std::string>();
  // A table counts as lacking when its text is empty or null, the form WriteTable gives an empty
  // vector. For other kinds any value that is not null counts, so a stored 0 or false is present.
  return text ? !text->empty() && *text != "null" : !record_[key].IsNull();
}

// Overwrites the live variables one by one. Tables that the record lacks are not reset here, so
// the state must hold a new game's values beforehand. RepairLoadedState belongs after it, since
// the readers check kinds and rough ranges but not how values fit together.
void SaveData::Apply() const {
  for (const Field& field : kFields) field.read(record_[field.key], field.live);
}
