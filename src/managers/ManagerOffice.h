#pragma once

#include "managers/Workplace.h"
#include "platform/engine/Node.h"

class Button;
class Image;
class SkillTimer;
class Text;

// One manager as a list entry or a card shows her.
struct ManagerCard {
  REF(Text, lvl_text);
  REF(Text, effectDuration_text);
  REF(Text, effect_text);
  REF(Text, managerName_text);
  REF(Image, portrait);
  REF(Image, icon);

  void Show(const Workplace& workplace, const ManagerRow& manager) const;
};

// The body of the elevator's and the bank's manager panel: it hires, lists, assigns and sells. Who works where is read
// from the table each time, so there is no second record of it to fall out of step.
class ManagerOffice : public Component {
 public:
  static constexpr int kSaleGems = 5;

  const Workplace& workplace;
  // Fills the entry of that position in the inventory. Its child "selected" marks the selection.
  std::function<ManagerCard(Node& entry, int position)> managerObject;
  REF(Node, managers);
  REF(Node, emptyInventory);
  REF(Node, assignedCard);
  REF(Node, vacantCard);
  ManagerCard assigned{Ref<Text>("assigned_lvl_text"), Ref<Text>("assigned_effectDuration_text"),
                       Ref<Text>("assigned_effect_text"), Ref<Text>("assigned_managerName_text")};
  ManagerCard forSale;
  REF(Image, slotPortrait);
  REF(SkillTimer, skillTimer);
  REF(Button, btnAssign);
  Ref<Text> price_text;

  void RebuildInventory();  // And all else that shows the table: the price, the card, the slot and its skill.
  void BuyManager();
  void Select(int position);
  void SetManager();    // The selected one takes the post; whoever held it returns to the inventory.
  void EquipManager();  // The same, only if the post is vacant.
  void UnequipManager();
  void OfferForSale(int position);
  void SellAndDeleteManager();

 protected:
  ManagerOffice(const Workplace& workplace, double& price, const char* priceLabel)
      : workplace(workplace), price_text(priceLabel), price_(price) {}

 private:
  void OnEnable() override;
  void ShowPrice();
  void ShowList();
  void ShowAssigned();
  int DrawKind() const;

  double& price_;
  ManagerTable inventory_;  // Copies of the rows that are neither sold nor at work, the highest tier first.
  int selected_ = 0;        // A position in the inventory, which may have shrunk since.
  int rowForSale_ = 0;
};
