/*
 * Sets up the shared office for the bank, with a static price that starts at 0.
 */
#pragma once

#include "managers/ManagerOffice.h"

// The bank's managers.
class BankManager : public ManagerOffice {
 public:
  static inline double newBankManagerCosts = 0;

  BankManager() : ManagerOffice(Workplace::kBank, newBankManagerCosts, "new_bankmanager_costs") {}

  void ClearAreaBankManager() { RebuildInventory(); }
};
