/*
 * Runs the office where managers are bought, posted and sold, for whichever workplace it is given.
 * The workplace's table holds the real rows, and inventory_ is a filtered, sorted copy for the
 * list. Actions therefore find their row through its Index column, change the table and call
 * RebuildInventory, which refreshes the price, the list and the assigned card. A row's Area tells
 * where the manager is posted, with 0 for nowhere, and Kind 0 marks a row as empty.
 */
#include "managers/ManagerOffice.h"

#include "managers/SkillTimer.h"
#include "platform/Platform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "shop/AudioManager.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"

void ManagerCard::Show(const Workplace& workplace, const ManagerRow& manager) const {
  const int kind = manager[ManagerColumn::Kind];
  portrait->SetPicture(workplace.Portrait(kind));
  icon->SetPicture(workplace.SkillIcon(kind));
  managerName_text->Set("Manager " + std::to_string(kind));
  lvl_text->Set("Level " + std::to_string(manager[ManagerColumn::Level]));
  effect_text->Set(Key(workplace.EffectKey(kind)));
  effectDuration_text->Set("Effect: " + std::to_string(EffectSeconds(TierOfManager(kind))) + "s");
}

void ManagerOffice::OnEnable() {
  RebuildInventory();
  managers->Parent().Get<ScrollView>().ScrollToTop();
}

void ManagerOffice::RebuildInventory() {
  ShowPrice();
  ShowList();
  ShowAssigned();
}

void ManagerOffice::ShowPrice() {
  // The price follows the number ever bought, so a sale doesn't lower it.
  price_ = Formulas::GetNewManagerCosts(workplace.Bought());
  price_text->Set(Formulas::FormatNumbers(price_));
  The<PlayerStats>()->UpdateBtnStateNewElvtrManager();
  The<PlayerStats>()->UpdateBtnStateNewBankManager();
}

void ManagerOffice::ShowList() {
  inventory_ = workplace.Managers();
  // Leaves out empty or sold rows and managers posted in any area, this one or another.
  std::erase_if(inventory_,
                [](const ManagerRow& row) { return row[ManagerColumn::Kind] == 0 || row[ManagerColumn::Area] > 0; });
  // Sorting breaks the link between list position and table position, which only the Index column
  // keeps.
  SortArray(inventory_, ManagerColumn::Tier);

  rowForSale_ = 0;  // An offer does not outlast the list that it was made from, which an area switch replaces.
  managers->DiscardChildren();
  for (int position = 0; position < std::ssize(inventory_); ++position) {
    managers->Instantiate("manager",
                          [&](Node& entry) { managerObject(entry, position).Show(workplace, inventory_[position]); });
  }
  managers->Get<Grid>().Arrange();
  emptyInventory->SetActive(inventory_.empty());
  // The selection is a position, so after a rebuild it may mean another manager, or none if the
  // list got shorter, which switches the button off.
  Select(selected_);
}

void ManagerOffice::ShowAssigned() {
  const ManagerRow* manager = workplace.Assigned();
  assignedCard->SetActive(manager);
  vacantCard->SetActive(!manager);
  if (manager) assigned.Show(workplace, *manager);
  slotPortrait->SetPicture(workplace.Portrait(manager ? (*manager)[ManagerColumn::Kind] : 0));
  // Comes after the post may have changed hands, so that the timer looks at the current manager.
  skillTimer->Check();
}

void ManagerOffice::BuyManager() {
  if (GameState::Gold() < price_) return;
  The<PlayerStats>()->AddCash(-price_);
  ++workplace.Bought();

  ManagerTable& table = workplace.Managers();
  // Row 0 is a blank, so real managers start at 1 and rowForSale_ can use 0 for no offer.
  if (table.empty()) table.emplace_back();
  const int kind = DrawKind();
  ManagerRow manager{};
  manager[ManagerColumn::Kind] = kind;
  manager[ManagerColumn::Level] = 1;
  manager[ManagerColumn::Tier] = TierOfManager(kind);
  // Cycles through 1 to 3: kinds 1, 2 and 3 give 1, 2 and 3, and kind 4 gives 1 again.
  manager[ManagerColumn::Spare] = (kind - 1) % 3 + 1;
  // The size before the push is the new row's own position. SkillIndex works the same way, so the
  // skill must be appended once for each manager.
  manager[ManagerColumn::Index] = static_cast<int>(table.size());
  manager[ManagerColumn::SkillIndex] = static_cast<int>(workplace.skills.size());
  table.push_back(manager);
  workplace.skills.emplace_back();
  RebuildInventory();
}

// The first area's level decides for all the main areas.
int ManagerOffice::DrawKind() const {
  // An event area uses its own level, at its number less 1.
  const int level = workplace.levels[GameState::IsEventArea() ? GameState::gvAreaNumber - 1 : 0];
  // The upper bound handed to the draw rises at levels 25 and 50: level 24 gives 4, level 25 gives
  // 7 and level 50 gives 10.
  return Host().random.Range(1, level < 25 ? 4 : level < 50 ? 7 : 10);
}

void ManagerOffice::Select(int position) {
  selected_ = position;
  for (Node& entry : managers->Children()) entry.Child("selected").SetActive(entry.Index() == position);
  btnAssign->interactable = position < std::ssize(inventory_);
}

void ManagerOffice::SetManager() {
  if (selected_ >= std::ssize(inventory_)) return;
  // The former manager is freed first, so that the area never has two at this post.
  if (ManagerRow* former = workplace.Assigned()) (*former)[ManagerColumn::Area] = 0;
  workplace.Managers()[inventory_[selected_][ManagerColumn::Index]][ManagerColumn::Area] = GameState::gvAreaNumber;
  RebuildInventory();
  The<AudioManager>()->PlaySound(Sound::HeroPlaced);
}

void ManagerOffice::EquipManager() {
  // Fills a vacant post with the selected manager and leaves an occupied one alone.
  if (!workplace.Assigned()) SetManager();
}

void ManagerOffice::UnequipManager() {
  ManagerRow* manager = workplace.Assigned();
  if (!manager) return;
  (*manager)[ManagerColumn::Area] = 0;
  RebuildInventory();
  The<AudioManager>()->PlaySound(Sound::Page);
}

void ManagerOffice::OfferForSale(int position) {
  // Keeps the table index rather than the position, which the next sort could change.
  rowForSale_ = inventory_[position][ManagerColumn::Index];
  forSale.Show(workplace, inventory_[position]);
}

void ManagerOffice::SellAndDeleteManager() {
  if (rowForSale_ == 0) return;
  // The row is blanked and not erased, since the Index of each later row would no longer match.
  workplace.Managers()[rowForSale_][ManagerColumn::Kind] = 0;
  // Also sets rowForSale_ back to 0, so a second call without a new offer pays no gems.
  RebuildInventory();
  The<PlayerStats>()->AddSuperCash(kSaleGems);
  The<AudioManager>()->PlaySound(Sound::Gems);
}
