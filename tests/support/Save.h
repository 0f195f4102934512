#pragma once

#include <map>
#include <string>

#include "platform/storage/Json.h"
#include "state/Tables.h"

// Writes a save record for a test, a screenshot or a benchmark. It starts as a player who has done every tutorial and
// owns nothing:  Save().Caves(3).Hero(12, 40, 1).Set("Cash", 1e6)
class Save {
 public:
  Save();

  template <class T>
  Save& Set(const std::string& key, const T& value) {
    members_[key] = JsonWriter().Value(value).Text();
    return *this;
  }
  // For the keys that hold JSON text:  Table("ChestArray", "[1, 0, 0, 2]")
  Save& Table(const std::string& key, std::string_view json) { return Set(key, json); }

  Save& Area(int area);  // The main area on screen, which Caves and Levels then mean.
  Save& Caves(int count);
  Save& Levels(int elevator, int bank);
  Save& Hero(int id, int level = 1, int cave = 0);  // Cave 0 is the inventory.

  std::string Text() const;

 private:
  std::map<std::string, std::string> members_;
  int area_ = 1;
  PerArea<int> caves_{}, elevatorLevels_ = Filled<kAreas>(1), bankLevels_ = Filled<kAreas>(1);
  HeroTable heroes_{1};
  std::array<int, kHeroKinds> unlocked_{};
};
