/*
 * Builds the overview of the area's workers and starts their skills together. Opening it empties
 * the list, adds the bank, the elevator and then each bought cave, and lays the rows out. A
 * staffed place gets a full row through AddRow, which also remembers its timer, while a vacant one
 * gets a plain row and no timer. StartAllEffects then runs over the remembered timers.
 */
#include "managers/AllHeroesList.h"

#include "heroes/HeroFunctions.h"
#include "heroes/TrainingsManager.h"
#include "managers/BankEffectTimer.h"
#include "managers/ElvtrEffectTimer.h"
#include "managers/HeroEffectTimer.h"
#include "managers/SkillWidgets.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "shop/AudioManager.h"
#include "state/Formulas.h"
#include "state/GameState.h"

using std::to_string;

void AllHeroesList::OpenAllHeroesInventory() {
  heroes->DiscardChildren();
  // Cleared along with the rows, or each opening would add the same timers again.
  timers_.clear();
  AddManager(Workplace::kBank, *The<BankEffectTimer>());
  AddManager(Workplace::kElevator, *The<ElvtrEffectTimer>());
  for (int number = 1; number <= GameState::CavesBought(); ++number) AddCave(number);
  // Laid out once, after the last row is in.
  heroes->Get<Grid>().Arrange();
  heroes->Parent().Get<ScrollView>().ScrollToTop();
}

void AllHeroesList::StartAllEffects() {
  bool anyStarted = false;
  // The |= calls Start on each timer even after one has started, which || would not. The sound
  // then plays once however many start.
  for (const Ref<SkillTimer>& timer : timers_) anyStarted |= timer->Start();
  if (anyStarted) The<AudioManager>()->PlaySound(Sound::SkillStarted);
}

void AllHeroesList::AddManager(const Workplace& workplace, SkillTimer& timer) {
  const std::string post = std::string(workplace.name) + " Manager";
  const ManagerRow* manager = workplace.Assigned();
  if (!manager) return vacantObject(heroes->AddChild("vacant"), std::string("icons/") + workplace.art, post);

  const int kind = (*manager)[ManagerColumn::Kind];
  // Id 0 asks the template for a manager's row, which has a portrait and no damage or stage to
  // fill in.
  const Row row = AddRow(0, timer);
  row.portrait->SetPicture(workplace.Portrait(kind));
  row.name_text->Set(post + " " + to_string(kind));
  row.lvl_text->Set("LVL. " + to_string((*manager)[ManagerColumn::Level]));
  row.farmNumber_text->Set(workplace.name);
  row.effect_text->Set(Key(workplace.EffectKey(kind)));
  row.effectDuration_text->Set("EFFECT: " + to_string(EffectSeconds((*manager)[ManagerColumn::Tier])) + "s");
}

void AllHeroesList::AddCave(int number) {
  const int index = GameState::HeroIndexIn(GameState::FarmIDOf(number));
  // Index 0 means that nobody stands in the cave, so it must not be used to look up a hero.
  if (index == 0) return vacantObject(heroes->AddChild("vacant"), "icons/cave", "Cave Number: " + to_string(number));

  const HeroRow& hero = GameState::Heroes()[index];
  // Ids count from 1 while the name and stage arrays count from 0, hence the id - 1 below. The
  // damage goes by the table index instead.
  const int id = hero[HeroColumn::Id];
  const Row row = AddRow(id, HeroEffectTimer::OfCave(number));
  row.name_text->Set(HeroFunctions::gvHeroNamesList[id - 1]);
  row.lvl_text->Set("Level " + to_string(hero[HeroColumn::Level]));
  row.damage_text->Set("Power: " + Formulas::FormatNumbers(Formulas::GetHeroDamage(index)));
  row.farmNumber_text->Set("Cave number: " + to_string(number));
  row.effect_text->Set(Key("heroEffect" + to_string(id)));
  row.effectDuration_text->Set("Effect: " + to_string(EffectSeconds(hero[HeroColumn::Stars])) + "s");
  row.stage_text->Set(to_string(TrainingsManager::gvHeroStageArray[id - 1]));
  // The badge is the text's parent. It shows only once training is unlocked, and not in an event
  // area.
  row.stage_text->node().Parent().SetActive(GameState::gvIsHeroTrainingUnlocked && !GameState::IsEventArea());
}

AllHeroesList::Row AllHeroesList::AddRow(int heroId, SkillTimer& timer) {
  const Row row = heroObject(heroes->AddChild("row"), heroId);
  row.icon->SetPicture(timer.skill().icon);
  row.bar->Follow(timer);
  // The order of the timers follows the rows, without the vacant ones.
  timers_.emplace_back(timer);
  return row;
}
