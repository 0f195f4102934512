/*
 * Turns a reward's kind, amount and number into a picture, a caption, a name and the actual
 * payment. The meaning of which depends on the kind, so each method branches on kind before using
 * it. A new kind needs a case in Picture, Name and Grant, and a look at Caption, which prints the
 * bare amount by default.
 */
#include "events/Reward.h"

#include "heroes/HeroFunctions.h"
#include "platform/Platform.h"
#include "production/AreaLook.h"
#include "progression/Chests.h"
#include "progression/InventoryItems.h"
#include "progression/ItemBonus.h"
#include "progression/ItemLook.h"
#include "shop/AudioManager.h"
#include "state/PlayerStats.h"

namespace {

bool IsInstantGold(int itemNr) { return ItemBonus::kItems.at(itemNr)[ItemColumn::Kind] == kInstantGold; }

}  // namespace

std::string Reward::Picture() const {
  switch (kind) {
    case kGems: return area_look::OfSide("icons/gem");
    case kKeys: return "icons/key";
    case kHeroTickets: return "icons/ticket";
    case kEventTickets: return "icons/event-ticket";
    case kChest: return ChestPicture(which);
    case kItem: return ItemPicture(which);
    case kHero: return "faces/" + std::to_string(which);
  }
  return {};
}

std::string Reward::Caption() const {
  // Hero() sets the amount to 1, which would otherwise appear as a pointless "1".
  if (kind == kHero) return {};
  // A single item shows its text alone; three show "3 × " before it.
  if (kind == kItem) return (amount > 1 ? std::to_string(amount) + " × " : "") + ItemText(which);
  return std::to_string(amount);
}

std::string Reward::Name() const {
  switch (kind) {
    case kGems: return Tr("rewardGems");
    case kKeys: return Tr("rewardKeys");
    case kHeroTickets: return Tr("rewardHeroTickets");
    case kEventTickets: return Tr("rewardEventTickets");
    case kChest: return Tr(KindOfChest(which).nameKey);
    case kItem: return Tr(IsInstantGold(which) ? "rewardInstantGold" : "rewardBoost");
    // Hero numbers start at 1 and the list at 0, so 0 is not a valid hero here.
    case kHero: return HeroFunctions::gvHeroNamesList[which - 1];
  }
  return {};
}

void Reward::Grant() const {
  PlayerStats& stats = *The<PlayerStats>();
  AudioManager& audio = *The<AudioManager>();
  switch (kind) {
    case kGems: stats.AddSuperCash(amount); return audio.PlaySound(Sound::Gems);
    case kKeys: stats.AddCastleKeys(amount); return audio.PlaySound(Sound::CastleKeys);
    case kHeroTickets: stats.AddHeroTickets(amount); return audio.PlaySound(Sound::Gems);
    case kEventTickets: stats.AddEventpoints(amount); return audio.PlaySound(Sound::Gems);
    case kChest:
      // Chests are added one by one, as the call takes their kind and no amount. With amount 0
      // nothing is added, but the sound still plays.
      for (int given = 0; given < amount; ++given) stats.AddChests(which);
      return audio.PlaySound(Sound::ChestReceived);
    case kItem:
      for (int given = 0; given < amount; ++given) The<InventoryItems>()->GetNewItem(which);
      return audio.PlaySound(IsInstantGold(which) ? Sound::ShopItem : Sound::RewardItem);
    case kHero: return The<HeroFunctions>()->GetEventRewardHero(which);
  }
}
