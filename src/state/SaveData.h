#pragma once

#include <optional>
#include <string_view>

#include "platform/storage/Json.h"

// The save record: one flat JSON object, the same in the preference store and in the cloud.
class SaveData {
 public:
  static constexpr const char* kPreferenceKey = "GameData";

  // Nothing for a text that is no record, or one with a value or a table that cannot be used.
  static std::optional<SaveData> Parse(std::string_view text);
  // The record of the live state. The text holds until the next call.
  static std::string_view Write();

  int PlayTime() const;
  bool Has(std::string_view key) const;
  // Copies the record into the live state. A plain value that it lacks becomes 0; what it lacks of a table keeps the
  // value of a new game.
  void Apply() const;

  // Of the time when there was one area; they only seed the arrays that such a record lacks.
  static inline int FarmNumber = 0, FarmsDemolished = 0, NextFarmLockNumber = 0, DemolishDuration = 0;
  static inline int ElevatorLevel = 0, BankLevel = 0;
  static inline double StoredElevatorCash = 0;
  static inline bool demolished = false;

 private:
  Json record_;
};

// Brings the state that was just read from `record` up to date, and within the bounds that the game relies on.
void RepairLoadedState(const SaveData& record);
