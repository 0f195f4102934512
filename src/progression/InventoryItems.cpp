#include "progression/InventoryItems.h"

void InventoryItems::GetNewItem(int) {}
