/*
 * Turns a row number of the item table into a picture name and short texts.
 */
#include "progression/ItemLook.h"

#include "progression/ItemBonus.h"

std::string ItemPicture(int itemNr) {
  const int kind = ItemBonus::kItems.at(itemNr)[ItemColumn::Kind];
  // Each row of gold has its own picture, numbered from 1, while boosts of one factor share
  // theirs.
  return kind == kInstantGold ? "items/gold-" + std::to_string(itemNr + 1) : "items/boost-" + std::to_string(kind);
}

std::string ItemDuration(int itemNr) {
  const int minutes = ItemBonus::kItems.at(itemNr)[ItemColumn::Minutes];
  // 30 gives "30m", 720 gives "12h" and 4320 gives "3d".
  if (minutes < 60) return std::to_string(minutes) + "m";
  return minutes < 1440 ? std::to_string(minutes / 60) + "h" : std::to_string(minutes / 1440) + "d";
}

std::string ItemText(int itemNr) {
  const int kind = ItemBonus::kItems.at(itemNr)[ItemColumn::Kind];
  return (kind == kInstantGold ? "" : "x" + std::to_string(kind) + " ") + ItemDuration(itemNr);
}
