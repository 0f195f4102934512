/*
 * Adds one to an item's owned count and lights up the button and icon that lead to it; a number
 * outside the table goes to Fail before any count is touched.
 */
#include "progression/InventoryItems.h"

#include "platform/engine/Fault.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "progression/ItemBonus.h"
#include "shop/effects/Bounce.h"

void InventoryItems::GetNewItem(int itemNr) {
  if (itemNr < 0 || itemNr >= std::ssize(ItemBonus::gvItemArray)) Fail("there is no item " + std::to_string(itemNr));
  ++ItemBonus::gvItemArray[itemNr][ItemColumn::Owned];
  ItemInventoryBtn->interactable = true;
  itemsBtnIconGrey->Hide();
  naviIconBounce->SetEnabled(true);
}
