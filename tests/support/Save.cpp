/*
 * Collects a save record as a map from key to finished JSON text, which Text joins into one
 * object. Area picks the slot that Caves, Levels and the caves of Hero refer to, so it has to be
 * called before them. Heroes gather in a table of their own and become members only in Text.
 */
#include "support/Save.h"

Save::Save() {
  for (const char* flag : {"IsTutorialDone", "IsItemsTutorialDone", "IsCardTutorialDone", "IsHeroTrainingTutorialDone",
                           "IsCastleTutorialDone", "IsLibraryTutorialDone", "IsResetTutorialDone",
                           "IsEventTutorialDone", "isChestVideoAvailable"}) {
    Set(flag, true);
  }
  Set("VolumeSounds", 1.0).Set("VolumeMusic", 0.4).Set("GameRated", 2).Set("playTimeSeconds", 1000);
}

Save& Save::Area(int area) {
  if (area > 1) Set("UnlockStateArea" + std::to_string(area), true).Set("UnlockedAreas", area);
  return Set("AreaNumber", area_ = area);
}

Save& Save::Caves(int count) {
  caves_[area_ - 1] = count;
  return Table("FarmNumberArray", JsonWriter().Value(caves_).Text());
}

Save& Save::Levels(int elevator, int bank) {
  elevatorLevels_[area_ - 1] = elevator;
  bankLevels_[area_ - 1] = bank;
  Table("ElevatorLevelArray", JsonWriter().Value(elevatorLevels_).Text());
  return Table("BankLevelArray", JsonWriter().Value(bankLevels_).Text());
}

Save& Save::Hero(int id, int level, int cave) {
  const int index = static_cast<int>(heroes_.size());
  // Caves are numbered through all areas: cave 3 of area 2 is kCavesPerArea + 3. The row's own
  // index comes from the size before it is added.
  heroes_.push_back({id, level, StarsOfHero(id), 0, cave > 0 ? (area_ - 1) * kCavesPerArea + cave : 0, index, index});
  unlocked_[id - 1] = 1;
  return *this;
}

std::string Save::Text() const {
  // The tables go into a copy, and only where the test has not set that key itself, so its own
  // table wins.
  Save whole = *this;
  const auto addUnlessSet = [&](const std::string& key, const auto& table) {
    if (!members_.contains(key)) whole.Table(key, JsonWriter().Value(table).Text());
  };
  addUnlessSet("heroArray", heroes_);
  addUnlessSet("heroSkillArray", SkillTable(heroes_.size()));
  addUnlessSet("unlockedHeroes", unlocked_);
  std::string text;
  for (const auto& [key, value] : whole.members_) text += (text.empty() ? "{\"" : ",\"") + key + "\":" + value;
  return text + "}";
}
