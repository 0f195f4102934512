/*
 * Sells research points singly or in tens, at a price that rises with each purchase. A purchase
 * updates the points, the next price and the quest counter before it takes the gold and refreshes
 * the research books.
 */
#include "progression/BuyResearchPoints.h"

#include "events/ProgressQuestManager.h"
#include "platform/Platform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/ResearchManager.h"
#include "shop/AudioManager.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"

namespace {

using State = GameState;

double PriceOf(int points) {
  return State::gvResearchCosts + Formulas::GetCostsResearchPoints(State::gvResearchCosts, points - 1);
}

}  // namespace

void BuyResearchPoints::BuyNewResearchPoints(int researchPoints) {
  // Kept in a local, because the stored cost that PriceOf reads is replaced before the payment.
  const double price = PriceOf(researchPoints);
  if (State::gvCash < price) return;
  State::gvResearchPoints += researchPoints;
  // Ten at once leave the next point dearer than ten singly would: it costs what eleven did.
  State::gvResearchCosts =
      researchPoints == 1 ? Formulas::GetCostsResearchPoints(price, 1) : PriceOf(researchPoints + 1);
  ProgressQuestManager::gvProgressQuests[QuestCounter::ResearchPoints] += researchPoints;
  The<PlayerStats>()->PayMainGold(price);
  The<ResearchManager>()->ProveResearchBooks();
  The<AudioManager>()->PlaySound(Sound::ShopItem);
}

// Does nothing unless the panel is live. Both buttons are judged by PriceOf, the same price that
// the purchase checks.
void BuyResearchPoints::SetBuyButtonsInteractable() {
  if (!IsLive()) return;
  txtResearchCosts1Point->Set(Formulas::FormatNumbers(PriceOf(1)));
  txtResearchCosts10Points->Set(Formulas::FormatNumbers(PriceOf(10)));
  btnBuy1ResearchPoint->interactable = State::gvCash >= PriceOf(1);
  btnBuy10ResearchPoints->interactable = State::gvCash >= PriceOf(10);
  txtResearchPoints->Set(Tr("researchPoints") + " " + std::to_string(State::gvResearchPoints));
}
