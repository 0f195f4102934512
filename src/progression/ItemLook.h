#pragma once

#include <string>

// How an item is shown wherever it is offered, won or owned, by its row in the item table.

std::string ItemPicture(int itemNr);   // 96 by 96: a potion, or gold in one of seven sizes.
std::string ItemDuration(int itemNr);  // "10m", "12h", "3d".
std::string ItemText(int itemNr);      // "x5 10m" for a boost, the duration alone for instant gold.
