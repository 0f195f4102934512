#include "progression/CardManager.h"

#include <charconv>

#include "platform/Platform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shop/AudioManager.h"
#include "state/PlayerStats.h"

namespace {

constexpr const char* kBonusKeys[Card::kSets] = {"increaseHeroDamage", "increaseGoldIncome", "increaseTransporterLoad",
                                                 "increaseElevatorLoad"};

// Fifteen digits hide that 3 x 0.7 is not quite 2.1.
std::string Decimal(double value) {
  char text[32];
  return {text, std::to_chars(text, std::end(text), value, std::chars_format::general, 15).ptr};
}

std::string MultiplierText(Card card) { return "x" + Decimal(card.Bonus() + 1); }

}  // namespace

void CardManager::SetCardSet(int set) {
  cardSet = set;
  lightTab(set);
  for (int tier = 1; tier <= Card::kTiers; ++tier) SetCard({set, tier});
  SetActiveCard(Card::EquippedTier(set));
}

void CardManager::SetCard(Card card) {
  const int slot = card.tier - 1;
  const bool owned = card.IsOwned();
  CardSlot[slot]->SetPicture(card.Picture());
  CardSlot[slot]->grey = !owned;
  EmptySlots[slot]->SetActive(!owned);
  EquipedImgSlot[slot]->SetActive(owned && card.IsEquipped());
  txtLevelSlot[slot]->Set(std::to_string(owned ? card.Level() : 0));
  txtBoostSlot[slot]->Set(owned ? MultiplierText(card) : "");
}

void CardManager::SetActiveCard(int tier) {
  const Card card{cardSet, tier};
  const bool owned = tier > 0 && card.IsOwned();
  ActiveCardView->SetActive(owned);
  EmptySlot->SetActive(!owned);
  selection->SetActive(tier > 0);
  if (tier > 0) selection->position = CardSlot[tier - 1]->node().position;
  for (int slot = 0; slot < Card::kTiers; ++slot) {
    ButtonEquipSlot[slot]->SetActive(owned && slot == tier - 1 && !card.IsEquipped());
  }
  if (owned) return ShowDetails(card);
  const bool canChoose = tier == 0 && std::ranges::max(GameState::gvItemCardsArray[cardSet - 1]) > 0;
  txtHint->Set(Key(canChoose ? "cardsChoose" : "cardsFindInChests"));
}

void CardManager::ShowDetails(Card card) {
  const int nextLevelAt = Card::kCopiesPerLevel * card.Level();
  activeCardImage->SetPicture(card.Picture());
  equippedSign->SetActive(card.IsEquipped());
  txtName->Set(Key(card.NameKey()));
  txtBoost->Set(MultiplierText(card));
  txtLevel->Set("Lvl " + std::to_string(card.Level()));
  txtTier->Set("Tier " + std::to_string(card.tier));
  txtDescription->Set(Tr(kBonusKeys[card.set - 1]) + " " + Decimal(card.Bonus() * 100) + "%");
  txtStatusProgressBar->Set(std::to_string(card.Copies()) + " / " + std::to_string(nextLevelAt));
  ProgressBar->SetValue(static_cast<float>(card.Copies()) / nextLevelAt);
}

void CardManager::ActivateCard(int tier) {
  if (!Card{cardSet, tier}.IsOwned()) return;
  Card::EquippedTier(cardSet) = tier;
  SetCardSet(cardSet);
  The<AudioManager>()->PlaySound(Sound::HeroPlaced);
  playerStats->ApplyNewBonuses();
}

void CardManager::EnableCardButton() { playerStats->CheckCardButtonInteractable(); }
