/*
 * Shows a cave's gold and redraws it only when the amount has changed.
 */
#include "production/FarmIncome.h"

#include "platform/engine/Node.h"
#include "platform/ui/Text.h"
#include "production/GoldHeap.h"
#include "state/Formulas.h"

void FarmIncome::OnEnable() {
  farmID = GameState::FarmIDOf(node().Parent().Index() + 1);
  // Makes the call below draw even when the cave is empty, as 0 differs from -1.
  shownStore = -1;
  OnFrame();
}

void FarmIncome::OnFrame() {
  const double store = GameState::farmStoreArray[farmID - 1];
  if (std::exchange(shownStore, store) == store) return;
  farmIncome_text->Set(Formulas::FormatNumbers(store));
  heap->Show(store, Formulas::GetElevatorMaxLoad(0));
}
