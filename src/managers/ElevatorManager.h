/*
 * Sets up the shared office for the elevator, with a static price that starts at 0.
 */
#pragma once

#include "managers/ManagerOffice.h"

// The elevator's managers.
class ElevatorManager : public ManagerOffice {
 public:
  static inline double newElvtrManagerCosts = 0;

  ElevatorManager() : ManagerOffice(Workplace::kElevator, newElvtrManagerCosts, "new_elvtrmanager_costs") {}

  void ClearAreaElvtrManager() { RebuildInventory(); }
};
