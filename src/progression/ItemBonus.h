#pragma once

#include "platform/engine/Component.h"
#include "state/Tables.h"

enum class ItemColumn { Kind, Minutes, Owned, Count };
using ItemRow = TableRow<ItemColumn>;

inline constexpr int kInstantGold = 1;

// The boosts that multiply the income, and the items that start them.
class ItemBonus : public Component {
 public:
  // Kind 1 is instant gold worth that many minutes; any other kind is a boost of that factor.
  static constexpr std::array<ItemRow, 37> kItems{
      {{1, 10},   {1, 15},   {1, 30}, {1, 60},  {1, 720}, {1, 1440}, {1, 4320}, {2, 1},   {2, 5},   {2, 10},
       {2, 60},   {2, 720},  {5, 1},  {5, 5},   {5, 10},  {5, 360},  {10, 1},   {10, 5},  {10, 10}, {10, 60},
       {10, 720}, {50, 720}, {2, 15}, {2, 30},  {5, 15},  {5, 20},   {5, 30},   {10, 15}, {10, 20}, {10, 30},
       {50, 1},   {50, 2},   {50, 5}, {50, 10}, {50, 15}, {50, 20},  {50, 30}}};
  static inline std::array<ItemRow, 37> gvItemArray = kItems;
  static inline int gvBoostMultiplier = 1, gvPremiumDoubleCash = 0, gvCurrentMultiplierChange = 0;
  static inline int gvBoostTimerX2 = 0, gvBoostTimerX5 = 0, gvBoostTimerX10 = 0, gvBoostTimerX50 = 0,
                    gvBoostTimerX100 = 0;
  static inline int gvX100ResetTimer = 0, gvAdBoostTimer = 0, gvEventAdBoostTimer = 0, gvAdRewardTimer = 0,
                    gvEventAdRewardTimer = 0;
  static inline double gvBonusBoostValue = 0;
  static inline bool gvMultiplierChanged = false, gvBoostTextChecked = false;
};
