/*
 * Binds the elevator and the bank to their tables in GameState and answers what the rest asks
 * about either. Both objects hold references, so callers read and change the live state, and
 * nothing is cached here. Managers and Bought choose the main or the event side anew on each call,
 * and Assigned searches whichever table Managers chose.
 */
#include "managers/Workplace.h"

#include <algorithm>

#include "state/GameState.h"

// Being constinit, it is ready before any code runs, so other static objects may use it whatever
// their order. The effect keys must stay in order of kind, counted from 1: EffectKey(5) reads
// index 4, the key with "300loadingSpeed".
constinit const Workplace Workplace::kElevator{
    .name = "Elevator",
    .art = "elevator",
    .mainManagers = GameState::gvElvtrManagerArray,
    .eventManagers = GameState::gvEventElvtrManagerArray,
    .mainBought = GameState::gvElvtrManagersBought,
    .eventBought = GameState::gvEventElvtrManagersBought,
    .skills = GameState::gvElvtrSkillArray,
    .levels = GameState::gvElevatorLevelArray,
    .effectKeys = {"elevatorManagerEffect100LoadingSpeed", "elevatorManagerEffect40UpgradeCosts",
                   "elevatorManagerEffect100LoadingCapacity", "elevatorManagerEffect100ElevatorSpeed",
                   "elevatorManagerEffect300loadingSpeed", "elevatorManagerEffect60UpgradeCosts",
                   "elevatorManagerEffect300LoadingCapacity", "elevatorManagerEffect300ElevatorSpeed",
                   "elevatorManagerEffect500loadingSpeed", "elevatorManagerEffect80UpgradeCosts",
                   "elevatorManagerEffect500LoadingCapacity", "elevatorManagerEffect500ElevatorSpeed"},
};

constinit const Workplace Workplace::kBank{
    .name = "Bank",
    .art = "bank",
    .mainManagers = GameState::gvBankManagerArray,
    .eventManagers = GameState::gvEventBankManagerArray,
    .mainBought = GameState::gvBankManagersBought,
    .eventBought = GameState::gvEventBankManagersBought,
    .skills = GameState::gvBankSkillArray,
    .levels = GameState::gvBankLevelArray,
    .effectKeys = {"bankManagerEffect200LoadingSpeed", "bankManagerEffect40UpgradeCosts",
                   "bankManagerEffect200LoadingCapacity", "bankManagerEffect200TransporterSpeed",
                   "bankManagerEffect400loadingSpeed", "bankManagerEffect60UpgradeCosts",
                   "bankManagerEffect400LoadingCapacity", "bankManagerEffect400TransporterSpeed",
                   "bankManagerEffect600loadingSpeed", "bankManagerEffect80UpgradeCosts",
                   "bankManagerEffect600LoadingCapacity", "bankManagerEffect600TransporterSpeed"},
};

ManagerTable& Workplace::Managers() const { return GameState::BySide(mainManagers, eventManagers); }

int& Workplace::Bought() const { return GameState::BySide(mainBought, eventBought); }

// The pointer leads into the table itself, so a write through it changes the real row. It is null
// when nobody works in the area. If two rows named the same area, the first would count.
ManagerRow* Workplace::Assigned() const {
  const auto worksHere = [](const ManagerRow& row) { return row[ManagerColumn::Area] == GameState::gvAreaNumber; };
  const auto manager = std::ranges::find_if(Managers(), worksHere);
  return manager == Managers().end() ? nullptr : &*manager;
}

std::string Workplace::Portrait(int kind) const {
  // For the bank, kind 7 gives "managers/bank-7" and kind 0 gives "managers/bank-empty".
  return std::string("managers/") + art + "-" + (kind > 0 ? std::to_string(kind) : "empty");
}

std::string Workplace::SkillIcon(int kind) const { return std::string("skills/") + art + "-" + std::to_string(kind); }
