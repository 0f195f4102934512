/*
 * Draws one set's six cards as a page and one of them in detail, reading copies and the equipped
 * tier from GameState at each drawing. SetCardSet fills the page and then passes the equipped tier
 * to the detail view; ActivateCard writes a new equipped tier and goes through SetCardSet again.
 * The card lesson runs alongside: drawing an owned card moves it from step 1 to 2, equipping one
 * moves it from 2 to 3, and a step called out of turn does nothing.
 */
#include "progression/CardManager.h"

#include <charconv>

#include "platform/Platform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/RandomBoostTimer.h"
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

void CardManager::OnEnable() {
  SetCardSet(1);
  if (!GameState::gvIsCardTutorialDone) ActivateCardTutorial();
}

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
  // Level() is 1 even with no copies (0 / 5 + 1), so a card that is not owned gets its 0 here.
  txtLevelSlot[slot]->Set(std::to_string(owned ? card.Level() : 0));
  txtBoostSlot[slot]->Set(owned ? MultiplierText(card) : "");
  if (owned) TutorialStep2();
}

void CardManager::SetActiveCard(int tier) {
  const Card card{cardSet, tier};
  // The test for tier 0 must come first: column 0 of the row holds the equipped tier, which
  // IsOwned would take for a count of copies.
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
  // Copies are counted from the first one, not from the last level: 7 copies make level 7 / 5 + 1
  // = 2, the next level comes at 10, and the bar stands at 0.7.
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
  // Comes after the redraw, which may itself lift the lesson from step 1 to 2. Otherwise a card
  // equipped from the page that was filled before the lesson began would leave it at step 2.
  TutorialStep3();
  The<AudioManager>()->PlaySound(Sound::HeroPlaced);
  playerStats->ApplyNewBonuses();
}

void CardManager::EnableCardButton() { playerStats->CheckCardButtonInteractable(); }

// The page of set 1 is filled before the lesson begins, so a card on it does not count until its set is shown again.
void CardManager::ActivateCardTutorial() {
  tutorialStep = 1;
  BtnClose->Hide();
  playerStats->ActivateCardTutorial();
}

void CardManager::TutorialStep2() {
  if (tutorialStep != 1) return;
  tutorialStep = 2;
  BtnClose->Show();
}

void CardManager::TutorialStep3() {
  if (tutorialStep != 2) return;
  tutorialStep = 3;
  RandomBoostTimer::gvIsRandomBoostAvailable = true;
  The<RandomBoostTimer>()->SetEnabled(true);
}

void CardManager::FinishCardTutorial() {
  GameState::gvIsCardTutorialDone = true;
  tutorialStep = 0;
  BtnClose->Show();
}
