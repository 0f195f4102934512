#pragma once

#include "platform/engine/Component.h"

class ItemSpawner;

// A grid of the owned items of one sort, in the order of the item table. It is filled anew each time it is shown.
class ItemInventory : public Component {
 public:
  REF(Node, entries);
  REF(Node, emptyNote);
  std::function<void(Node& entry, int itemNr)> entryTemplate;

  bool HasItems() const;
  void Remove(Node& entry);

 protected:
  void CreateDisplay();

 private:
  virtual bool Lists(int kind) const = 0;
  bool IsListed(int itemNr) const;
};

// The boost items.
class DisplayInventory : public ItemInventory {
 public:
  void RefreshBoostInventory() { CreateDisplay(); }

 private:
  void OnEnable() override { RefreshBoostInventory(); }
  bool Lists(int kind) const override;
};

// The items of instant gold.
class DisplayInstantInventory : public ItemInventory {
 public:
  REF(ItemSpawner, coins);

  static double GoldFor(int seconds);
  void RefreshInstantInventory();
  void GetInstantBoost(int instantBoostTime);

 private:
  void OnEnable() override { RefreshInstantInventory(); }
  bool Lists(int kind) const override;
};
