/*
 * Uses up one owned item per press and keeps its entry up to date. GetItemValues lowers the count,
 * then either pays gold through the instant inventory or starts a boost through ItemBonus, and
 * counts the use for an active quest before the quest status is fetched.
 */
#include "progression/UseItem.h"

#include "events/ProgressQuestManager.h"
#include "platform/ui/Text.h"
#include "progression/ItemBonus.h"
#include "progression/ItemInventory.h"
#include "progression/ItemLook.h"
#include "shop/AudioManager.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"

namespace {

using Quests = ProgressQuestManager;

int SecondsOf(const ItemRow& item) { return item[ItemColumn::Minutes] * kMinute; }

std::string WithThousands(int count) {
  std::string digits = std::to_string(count);
  // Working from the right keeps the places further left valid: 1234567 becomes 1234,567 and then
  // 1,234,567.
  for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return digits;
}

}  // namespace

void UseItem::GetItemValues() {
  ItemRow& item = ItemBonus::gvItemArray[itemNr_];
  if (item[ItemColumn::Owned] == 0) return;
  --item[ItemColumn::Owned];
  ++GameState::gvDailyUsedItems;

  Ref<ItemInventory> inventory;
  if (item[ItemColumn::Kind] == kInstantGold) {
    inventory = *The<DisplayInstantInventory>();
    The<DisplayInstantInventory>()->GetInstantBoost(SecondsOf(item));
    if (Quests::isInstantItemQuestActive) ++Quests::gvProgressQuests[QuestCounter::InstantItems];
  } else {
    inventory = *The<DisplayInventory>();
    The<ItemBonus>()->StartItemBoost(item[ItemColumn::Kind], SecondsOf(item));
    if (Quests::isBoostItemQuestActive) ++Quests::gvProgressQuests[QuestCounter::BoostItems];
  }
  The<AudioManager>()->PlaySound(Sound::ItemUsed);
  The<PlayerStats>()->CheckAchievmentStates();
  The<Quests>()->GetQuestStatus();
  // This stays last because Remove discards the node that this component sits on.
  item[ItemColumn::Owned] > 0 ? Show() : inventory->Remove(node());
}

void UseItem::Show() {
  const ItemRow& item = ItemBonus::gvItemArray[itemNr_];
  itemCount->Set(WithThousands(item[ItemColumn::Owned]));
  // Show runs on every step, so the gold shown follows the income.
  itemValue->Set(item[ItemColumn::Kind] == kInstantGold
                     ? Formulas::FormatNumbers(DisplayInstantInventory::GoldFor(SecondsOf(item)))
                     : ItemDuration(itemNr_));
}
