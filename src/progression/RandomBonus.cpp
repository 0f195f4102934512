/*
 * Draws a random bonus, shows it as an offer and pays it out. GetRandomBonus picks a row of the
 * table and keeps a pointer to it, which CollectBonus later reads to decide what to hand over.
 * SkipVideo closes the offer unpaid and restarts the wait in RandomBoostTimer.
 */
#include "progression/RandomBonus.h"

#include "platform/Platform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/InventoryItems.h"
#include "progression/ItemBonus.h"
#include "progression/ItemLook.h"
#include "progression/RandomBoostTimer.h"
#include "shop/AudioManager.h"
#include "state/PlayerStats.h"

namespace {

using Bonus = RandomBonus::Bonus;

// The percents must add up to 100, or BonusFor could run off the end of the table for a high draw.
// The item numbers are rows of ItemBonus::kItems, so the texts have to match those rows.
constexpr Bonus kBonuses[] = {
    {20, Bonus::Item, 0, "", "randomBonusGold"},           {10, Bonus::Item, 1, "", "randomBonusGold"},
    {20, Bonus::Item, 9, "10min", "randomBonusBoost"},     {10, Bonus::Item, 13, "5min", "randomBonusBoost"},
    {5, Bonus::Item, 17, "5min", "randomBonusBoost"},      {3, Bonus::Item, 30, "1min", "randomBonusBoost"},
    {10, Bonus::Chest, 2, "", "randomBonusUncommonChest"}, {1, Bonus::Chest, 3, "", "randomBonusRareChest"},
    {21, Bonus::Keys, 20, "x20", "randomBonusKeys"}};

std::string PictureOf(const Bonus& bonus) {
  if (bonus.kind == Bonus::Item) return ItemPicture(bonus.value);
  return bonus.kind == Bonus::Chest ? "chests/" + std::to_string(bonus.value) : "icons/key";
}

// Gold is named by its minutes and a boost by its factor: item 0 fills in 10, item 13 fills in 5.
std::string NameOf(const Bonus& bonus) {
  if (bonus.kind != Bonus::Item) return Tr(bonus.nameKey);
  const ItemRow& item = ItemBonus::kItems[bonus.value];
  const bool isGold = item[ItemColumn::Kind] == kInstantGold;
  return Tr(bonus.nameKey, {std::to_string(item[isGold ? ItemColumn::Minutes : ItemColumn::Kind])});
}

}  // namespace

const Bonus& RandomBonus::BonusFor(int draw) {
  // A draw of 35 falls to 15, then 5, then -15, which picks the third row.
  return *std::ranges::find_if(kBonuses, [&draw](const Bonus& row) { return (draw -= row.percent) < 0; });
}

void RandomBonus::GetRandomBonus() {
  bonus = &BonusFor(Host().random.Range(0, 100));
  btnWatch->Show();
  received->Hide();
  txtRewardedBonus->Set(Key("nextBonus"));
  bonusSlots->SetPicture(PictureOf(*bonus));
  txtBonusName->Set(NameOf(*bonus));
  txtValue->Set(bonus->text);
}

void RandomBonus::CollectBonus() {
  // The watch button doubles as the mark of an unpaid bonus, so a second call pays nothing until a
  // new draw shows it again.
  if (!btnWatch->IsActive()) return;
  btnWatch->Hide();
  RandomVideoBtn->Hide();
  received->Show();
  txtRewardedBonus->Set(Key("bonusRecieved"));
  switch (bonus->kind) {
    case Bonus::Item:
      The<InventoryItems>()->GetNewItem(bonus->value);
      return The<AudioManager>()->PlaySound(Sound::ShopItem);
    case Bonus::Chest:
      The<PlayerStats>()->AddChests(bonus->value);
      return The<AudioManager>()->PlaySound(Sound::ChestReceived);
    case Bonus::Keys:
      The<PlayerStats>()->AddCastleKeys(bonus->value);
      return The<AudioManager>()->PlaySound(Sound::CastleKeys);
  }
}

void RandomBonus::SkipVideo() {
  RandomVideoBtn->Hide();
  btnWatch->Hide();
  node().Hide();
  RandomBoostTimer::gvRandomBoostTimer = RandomBoostTimer::kWait;
  RandomBoostTimer::gvIsRandomBoostTimerFinished = false;
}
