/*
 * Turns an offer's terms into the look of its button.
 */
#include "shop/OfferButton.h"

#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"

OfferButton::Terms OfferButton::ForGems(int price) {
  return {.words = std::to_string(price), .due = GameState::gvSuperCash >= price, .forGems = true};
}

void OfferButton::Show(const Terms& terms) const {
  // Gems keep their mark, while a video loses its own once gvIsNoAdsActive is set.
  const bool marked = terms.forGems || (terms.forVideo && !GameState::gvIsNoAdsActive);
  button->interactable = terms.due;
  face->SetPicture(terms.forGems ? "kit/button-purple" : "kit/button-green");
  mark->SetPicture(terms.forGems ? "icons/gem" : "icons/video");
  // A hidden mark counts as 0 wide. One of width 40 moves the label by 20 and narrows it by 40.
  const float markWidth = mark->node().SetActive(marked).size.x * marked;
  label->Set(terms.words);
  label->node().position.x = markWidth / 2;
  label->node().size.x = button->node().size.x - 32 - markWidth;
}
