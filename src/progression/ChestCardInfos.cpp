/*
 * Fills the panel from the chest's entry in kChests and shows it, ignoring numbers outside the
 * four kinds.
 */
#include "progression/ChestCardInfos.h"

#include "platform/Platform.h"
#include "platform/engine/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/Chests.h"

void ChestCardInfos::GetChestInfo(int chest) {
  if (chest < kCommonChest || chest > kLegendaryChest) return;
  const ChestKind& kind = KindOfChest(chest);
  txtChestTitle->Set(Key(kind.nameKey));
  txtCardAmount->Set("(" + std::to_string(kind.cards) + " Item " + Tr("cards") + ")");
  chestImage->SetPicture(ChestPicture(chest) + "-open");
  for (int tier = 0; tier < Card::kTiers; ++tier) {
    txtOdds[tier]->Set(std::to_string(kind.odds[tier]) + "%");
    // Sets both values, as the same cards serve every chest: a tier dimmed for one may have to be
    // bright for the next.
    txtOdds[tier]->node().Parent().alpha = kind.odds[tier] > 0 ? 1 : 0.3f;
  }
  node().Show();
}
