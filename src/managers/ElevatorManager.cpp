/*
 * Holds two methods with empty bodies, which change nothing.
 */
#include "managers/ElevatorManager.h"

void ElevatorManager::RebuildInventory() {}

void ElevatorManager::ClearAreaElvtrManager() {}
