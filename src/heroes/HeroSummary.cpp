/*
 * Writes a hero's row into the card's labels; ShowTrainingStage serves the album and the upgrade
 * panel too.
 */
#include "heroes/HeroSummary.h"

#include "heroes/HeroFunctions.h"
#include "heroes/TrainingsManager.h"
#include "platform/engine/Node.h"
#include "platform/ui/Text.h"
#include "state/Formulas.h"
#include "state/GameState.h"

// Needs a row with a hero in it, since id 0 has no name.
void HeroSummary::Show(const HeroRow& hero) {
  const int id = hero[HeroColumn::Id];
  showPicture(id);
  name_text->Set(HeroFunctions::gvHeroNamesList[id - 1]);
  lvl_text->Set("Level " + std::to_string(hero[HeroColumn::Level]));
  damage_text->Set("Power: " + Formulas::FormatNumbers(Formulas::GetHeroDamage(hero[HeroColumn::Index])));
  effect_text->Set(Key("heroEffect" + std::to_string(id)));
  // 15 seconds a star, so four stars give 60s.
  effectDuration_text->Set("Effect: " + std::to_string(hero[HeroColumn::Stars] * 15) + "s");
  ShowTrainingStage(*stage_text, id);
}

void ShowTrainingStage(Text& label, int heroID) {
  // The whole badge, the label's parent, is switched, not just the text.
  label.node().Parent().SetActive(GameState::gvIsHeroTrainingUnlocked && !GameState::IsEventArea());
  label.Set(std::to_string(TrainingsManager::gvHeroStageArray[heroID - 1]));
}
