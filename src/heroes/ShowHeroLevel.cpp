/*
 * Finds its cave from its place in the scene and shows that hero's level and whether the gold
 * covers her upgrade.
 */
#include "heroes/ShowHeroLevel.h"

#include "heroes/HeroAttributes.h"
#include "platform/engine/Node.h"
#include "platform/ui/Text.h"
#include "state/Formulas.h"
#include "state/GameState.h"

// The parent's index counts from 0 and caves from 1, so the third one is cave 3.
int ShowHeroLevel::FarmID() const { return GameState::FarmIDOf(node().Parent().Index() + 1); }

void ShowHeroLevel::NewHeroInFarm() {
  start_hero_level->Set(std::to_string(GameState::Heroes()[GameState::HeroIndexIn(FarmID())][HeroColumn::Level]));
}

void ShowHeroLevel::CheckIfHeroUpgrade() {
  UpgradeSign->SetActive(Formulas::Affords(GameState::Gold(), HeroAttributes::ProveActualUpgradeCosts(FarmID())));
}
