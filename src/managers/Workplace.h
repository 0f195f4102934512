#pragma once

#include <string>

#include "state/Tables.h"

inline constexpr int kManagerKinds = 12;

constexpr int TierOfManager(int kind) { return (kind + 2) / 3; }

// Where a manager works, the elevator or the bank: all that tells the two twins apart.
struct Workplace {
  static const Workplace kElevator, kBank;

  const char* name;
  const char* art;  // In the names of its pictures.
  ManagerTable &mainManagers, &eventManagers;
  int &mainBought, &eventBought;
  SkillTable& skills;
  const PerArea<int>& levels;
  std::array<const char*, kManagerKinds> effectKeys;

  // Of the side on screen.
  ManagerTable& Managers() const;
  int& Bought() const;
  ManagerRow* Assigned() const;  // Who works in the area on screen, if anybody.

  std::string Portrait(int kind) const;  // 0 for the vacant post.
  std::string SkillIcon(int kind) const;
  const char* EffectKey(int kind) const { return effectKeys[kind - 1]; }
};
