#pragma once

#include <array>

// A manager's kinds come in fours, and each four is the same skills again, stronger.
enum class ManagerSkill { Loading = 1, Discount, Capacity, Speed };

// The factor of the weakest of the three kinds of that skill that is running; 1 if none is.
inline float SkillFactor(const std::array<bool, 13>& running, ManagerSkill skill, std::array<float, 3> factors) {
  for (int strength = 0; strength < 3; ++strength) {
    if (running[static_cast<int>(skill) + 4 * strength]) return factors[strength];
  }
  return 1;
}
