/*
 * Fills a grid with one entry for each owned item that the concrete inventory lists, and works out
 * what instant gold is worth. CreateDisplay throws the old entries away and puts every row of the
 * item table to IsListed, which joins the owned count with the subclass's Lists. The note for an
 * empty grid is set again after each fill and each removal.
 */
#include "progression/ItemInventory.h"

#include <numeric>

#include "progression/ItemBonus.h"
#include "shop/ItemSpawner.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"

namespace {

constexpr auto kItemNumbers = std::views::iota(0, static_cast<int>(ItemBonus::kItems.size()));

}  // namespace

bool ItemInventory::IsListed(int itemNr) const {
  const ItemRow& item = ItemBonus::gvItemArray[itemNr];
  return item[ItemColumn::Owned] > 0 && Lists(item[ItemColumn::Kind]);
}

bool ItemInventory::HasItems() const {
  return std::ranges::any_of(kItemNumbers, [this](int itemNr) { return IsListed(itemNr); });
}

void ItemInventory::CreateDisplay() {
  entries->DiscardChildren();
  for (const int itemNr : kItemNumbers) {
    if (IsListed(itemNr)) entries->Instantiate("GetItemValues", [&](Node& entry) { entryTemplate(entry, itemNr); });
  }
  emptyNote->SetActive(entries->ChildCount() == 0);
}

void ItemInventory::Remove(Node& entry) {
  entry.Discard();
  emptyNote->SetActive(entries->ChildCount() == 0);
}

bool DisplayInventory::Lists(int kind) const { return kind != kInstantGold; }

bool DisplayInstantInventory::Lists(int kind) const { return kind == kInstantGold; }

// Main areas that earn 5 and 7 make an item of 600 seconds worth 7200. In an event area gvIdleCash
// alone counts.
double DisplayInstantInventory::GoldFor(int seconds) {
  const auto& incomes = GameState::gvIdleCashArray;
  const double mainAreas = std::accumulate(incomes.begin(), incomes.begin() + kMainAreas, 0.0);
  return Formulas::Capped((GameState::IsEventArea() ? GameState::gvIdleCash : mainAreas) * seconds);
}

void DisplayInstantInventory::RefreshInstantInventory() {
  The<PlayerStats>()->SetIdleCash();
  CreateDisplay();
}

void DisplayInstantInventory::GetInstantBoost(int instantBoostTime) {
  The<PlayerStats>()->AddCash(GoldFor(instantBoostTime));
  coins->StartCoinAnimation();
}
