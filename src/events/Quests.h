#pragma once

#include <string>
#include <variant>

#include "events/Reward.h"

// Something in the game state that quests measure.
struct Goal {
  const char* key;  // Of the description, in which {0} is the target and {1} the area.
  std::variant<const int*, const double*, const bool*> source;
  bool* flag = nullptr;  // Set while a quest with this goal is the current one.
  const char* pluralKey = nullptr;
  int area = 0;

  double Value() const;
  std::string Format(double value) const;
};

// One link of a quest chain.
struct Quest {
  const Goal& goal;
  double target;
  Reward reward;

  std::string Description() const;
};

// Null past the chain's end.
const Quest* MainQuest(size_t number);
const Quest* EventQuest(size_t number);
