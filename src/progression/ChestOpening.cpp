/*
 * Takes a chest from the stock, draws its cards by the odds of its kind, adds them to the
 * collection and lays them out, then starts the lid's animation. The cards are owned before the
 * lid lifts, so nothing gained depends on the animation reaching its end.
 */
#include "progression/ChestOpening.h"

#include "events/ProgressQuestManager.h"
#include "platform/Platform.h"
#include "platform/engine/Node.h"
#include "platform/figures/Particles.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/CardManager.h"
#include "progression/Chests.h"
#include "shop/AudioManager.h"
#include "shop/effects/Bounce.h"

namespace {

constexpr uint32_t kTierColors[Card::kTiers] = {0xe8b97d, 0x8fe85a, 0x62c4f5, 0xd08cff, 0xff9a3d, 0xffe066};

// Goes from the rarest tier down, taking off each tier's odds until the roll falls within one. For
// a legendary chest a roll of 70 misses tier 6 (40), becomes 30 and lands in tier 5. The odds must
// add up to 100, or the tier could fall below 1.
Card DrawCard(const ChestKind& kind) {
  int tier = Card::kTiers;
  for (int roll = Host().random.Range(0, 100); roll >= kind.odds[tier - 1]; --tier) roll -= kind.odds[tier - 1];
  return {Host().random.Range(0, Card::kSets) + 1, tier};
}

// In two centred rows, the longer one above.
Vec2 PlaceOf(int slot, int cards) {
  constexpr Vec2 kPitch{192, 284};
  // Seven cards give four above, at columns -1.5 to 1.5, and three below, at -1 to 1.
  const int upper = (cards + 1) / 2;
  const bool above = slot < upper;
  const float column = above ? slot - (upper - 1) / 2.f : slot - upper - (cards - upper - 1) / 2.f;
  return Vec2{column * (upper < 4 ? 1.15f : 1), above ? 0.5f : -0.5f} * kPitch;
}

}  // namespace

void ChestOpening::OpenChest(int chest) {
  // A chest bought with gems was never in stock, so a count of 0 stays as it is.
  if (int& held = GameState::gvChestArray[chest - 1]; held > 0) --held;
  if (ProgressQuestManager::isChestOpened) {
    ++ProgressQuestManager::gvProgressQuests[QuestCounter::Chests];
    progressQuestManager->GetQuestStatus();
  }
  audioManager->PlaySound(Sound::ChestOpened);
  txtChestTitle->Set(KindOfChest(chest).title);
  GetRandomCards(chest);
  Run(LiftLid(chest));
  naviIconBounce->SetEnabled(true);
  cardManager->EnableCardButton();
}

void ChestOpening::GetRandomCards(int chest) {
  const ChestKind& kind = KindOfChest(chest);
  for (int index = 0; index < std::ssize(CardSlots); ++index) {
    const Slot& slot = CardSlots[index];
    if (!slot.node->SetActive(index < kind.cards).IsActive()) continue;
    const Card card = DrawCard(kind);
    slot.node->position = PlaceOf(index, kind.cards);
    slot.card->SetPicture(card.Picture());
    slot.shine->tint = Color::Hex(kTierColors[card.tier - 1]);
    slot.name->Set(Key(card.NameKey()));
    // Must be asked before the copy is added. A card drawn twice from one chest is therefore new
    // only the first time.
    slot.newSign->SetActive(!card.IsOwned());
    ++card.Copies();
  }
}

Routine ChestOpening::LiftLid(int chest) {
  chestImage->SetPicture(ChestPicture(chest));
  co_await Seconds{kRattleSeconds};
  chestImage->SetPicture(ChestPicture(chest) + "-open");
  for (const Ref<Particles>& burst : fireworks) burst->Play();
}
