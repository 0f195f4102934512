#pragma once

#include <array>
#include <vector>

inline constexpr int kMainAreas = 5, kAreas = 10, kCavesPerArea = 30, kHeroKinds = 40, kLockGates = 6;
// More training stages, event bundles or bought income bonuses than play gives are held here.
inline constexpr int kMostDoublings = 100;

// A row of integers whose columns go by name. In a table of rows, row 0 is an empty header; rows are only ever
// appended, and one that is sold or merged away stays, with a 0 in its first column.
template <class Column>
struct TableRow : std::array<int, static_cast<size_t>(Column::Count)> {
  using Cells = std::array<int, static_cast<size_t>(Column::Count)>;
  constexpr int& operator[](Column column) { return Cells::operator[](static_cast<size_t>(column)); }
  constexpr int operator[](Column column) const { return Cells::operator[](static_cast<size_t>(column)); }
};

// Descending by one column. It is an exchange sort, on which the order of equal rows in the inventories depends.
template <class Column>
void SortArray(std::vector<TableRow<Column>>& table, Column column) {
  for (auto row = table.begin(); row != table.end(); ++row) {
    for (auto later = row + 1; later != table.end(); ++later) {
      if ((*row)[column] < (*later)[column]) std::swap(*row, *later);
    }
  }
}

enum class HeroColumn { Id, Level, Stars, Spare, FarmID, Index, SkillIndex, LevelsToday, Count };
using HeroRow = TableRow<HeroColumn>;
using HeroTable = std::vector<HeroRow>;

enum class ManagerColumn { Kind, Level, Tier, Spare, Area, Index, SkillIndex, Count };
using ManagerRow = TableRow<ManagerColumn>;
using ManagerTable = std::vector<ManagerRow>;

// Both are timeStamps; 0 for none.
enum class SkillColumn { CooldownEnd, EffectEnd, Count };
using SkillTimerRow = TableRow<SkillColumn>;
using SkillTable = std::vector<SkillTimerRow>;

template <class T>
using PerArea = std::array<T, kAreas>;
template <class T>
using PerCave = std::array<T, kAreas * kCavesPerArea>;

template <size_t N, class T>
constexpr std::array<T, N> Filled(T value) {
  std::array<T, N> array{};
  array.fill(value);
  return array;
}

constexpr int StarsOfHero(int heroId) {
  int stars = 1;
  for (int lastId : {5, 10, 15, 22, 29}) stars += heroId > lastId;
  return stars;
}
