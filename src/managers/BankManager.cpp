/*
 * Holds two methods with empty bodies, which change nothing.
 */
#include "managers/BankManager.h"

void BankManager::RebuildInventory() {}

void BankManager::ClearAreaBankManager() {}
