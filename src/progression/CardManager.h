#pragma once

#include "platform/engine/Component.h"
#include "progression/Cards.h"

class Image;
class PlayerStats;
class Slider;
class Text;

// The card panel: one set at a time, one card of it in detail, and equipping it.
class CardManager : public Component {
 public:
  // The page, by tier - 1.
  REFS(Image, CardSlot, Card::kTiers);
  REFS(Node, EmptySlots, Card::kTiers);
  REFS(Text, txtBoostSlot, Card::kTiers);
  REFS(Text, txtLevelSlot, Card::kTiers);
  REFS(Node, EquipedImgSlot, Card::kTiers);
  REFS(Node, ButtonEquipSlot, Card::kTiers);
  REF(Node, selection);  // The frame round the card that is shown in detail.
  REF(Node, BtnClose);
  std::function<void(int set)> lightTab;

  // The detail view.
  REF(Node, ActiveCardView);
  REF(Node, EmptySlot);
  REF(Node, equippedSign);
  REF(Image, activeCardImage);
  REF(Text, txtName);
  REF(Text, txtLevel);
  REF(Text, txtTier);
  REF(Text, txtBoost);
  REF(Text, txtDescription);
  REF(Text, txtStatusProgressBar);
  REF(Text, txtHint);
  REF(Slider, ProgressBar);

  int ShownSet() const { return cardSet; }
  void SetCardSet(int set);
  void SetActiveCard(int tier);  // 0 for none.
  void ActivateCard(int tier);
  void EnableCardButton();

  // The card lesson is taught at every opening until its last step is passed. Its step: 1 while the player looks for
  // a set that holds a card, and cannot close the panel; 2 while she equips one; 3 once she has. 0 while not taught.
  int TutorialStep() const { return tutorialStep; }
  void PassEquipStep() { TutorialStep3(); }  // When the lesson's card is equipped already.
  void FinishCardTutorial();

 private:
  void OnEnable() override;
  void SetCard(Card card);
  void ShowDetails(Card card);
  void ActivateCardTutorial();
  void TutorialStep2();
  void TutorialStep3();

  The<PlayerStats> playerStats;
  int cardSet = 1;
  int tutorialStep = 0;
};
