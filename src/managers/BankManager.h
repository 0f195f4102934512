#pragma once

#include "platform/engine/Component.h"

// The bank's managers.
class BankManager : public Component {
 public:
  static inline double newBankManagerCosts = 0;

  void RebuildInventory();
  void ClearAreaBankManager();
};
