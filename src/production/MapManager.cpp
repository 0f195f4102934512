/*
 * Shows the state of each main area on the map and sells the locked ones. Opening the map
 * refreshes everything, while each later step only compares the prices with the gold in hand.
 */
#include "production/MapManager.h"

#include "platform/Platform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/AudioManager.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"

using State = GameState;

double MapManager::AreaCosts(int area) {
  // Area 1 is free. The index isn't checked, so the area must be 1 to 5.
  return std::array{0.0, Thousands(220, 5), Thousands(2.4, 11), Thousands(330, 16), Thousands(5, 23)}[area - 1];
}

void MapManager::SetAreaStates() {
  for (int area = 1; area <= kMainAreas; ++area) ProveLockedAreaState(area);
  UpdateBuyButtons();
}

void MapManager::UpdateBuyButtons() {
  for (int area = 1; area <= kMainAreas; ++area) BtnBuyArea[area - 1]->interactable = AreaCosts(area) <= State::gvCash;
}

void MapManager::ProveLockedAreaState(int area) {
  const int i = area - 1;
  const bool isOpen = State::gvUnlockStateArea[i], isHere = area == State::gvAreaNumber;
  BtnArea[i]->interactable = isOpen;
  DLShining[i]->SetActive(isOpen && area > 1);  // The shine greets the areas that were bought.
  HereSign[i]->SetActive(isHere);
  LockedViewArea[i]->SetActive(!isOpen);
  AreaBanner[i]->SetPicture(isOpen ? "kit/button-red" : "kit/button-plum");
  CashViewArea[i]->SetActive(isOpen && !isHere);
  CashTxtArea[i]->Set(Formulas::FormatNumbers(SetAreaOfflineCash(area)));
}

// Only computes the sum and stores nothing. An idle rate of 50 and 120 seconds away give 6000; a
// clock set back gives 0, and so does a missing or unreadable date.
double MapManager::SetAreaOfflineCash(int area) {
  const std::optional<DateTime> left = ParseDateText(State::gvLastSavedDateTimesArray[area - 1]);
  if (!left) return 0;
  return State::gvIdleCashArray[area - 1] *
         std::clamp<int64_t>(Host().clock.Now() - *left, 0, PlayerStats::kLongestOfflineSeconds);
}

void MapManager::UnlockArea(int area) {
  if (State::gvUnlockStateArea[area - 1] || State::gvCash < AreaCosts(area)) return;
  State::gvUnlockStateArea[area - 1] = true;
  // Holds the highest area bought, not a count: buying area 4 before area 3 makes it 4.
  State::gvUnlockedAreas = std::max(State::gvUnlockedAreas, area);
  playerStats->PayMainGold(AreaCosts(area));
  playerStats->CheckAchievmentStates();
  // Comes after the payment, so that the buy buttons are judged by the gold that is left.
  SetAreaStates();
  The<AudioManager>()->PlaySound(Sound::Fanfare);
}
