/*
 * Fills the shared info panel with the figures of one cave and lines up its monsters there. The
 * monsters come from enemyIndex, which NewEnemyIndex must have filled for the cave; the other
 * values are read from the game state at the time of the call.
 */
#include "production/FarmAttributes.h"

#include "platform/engine/Node.h"
#include "platform/figures/Figure.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "production/AreaLook.h"
#include "state/Formulas.h"

void FarmAttributes::ShowFarmStats(int cave) {
  GameState::gvCurrentFarmStatId = cave;
  const int farmID = GameState::FarmIDOf(cave), hero = GameState::HeroIndexIn(farmID);
  // An index of 0 means that no hero stands in the cave.
  panel->farm_multiplier->Set(hero > 0 ? Formulas::FormatNumbers(Formulas::GetHeroMultiplier(hero)) : "-");
  panel->farm_health->Set(Formulas::FormatNumbers(Formulas::GetFarmHealth(farmID)));
  panel->base_reward->Set(Formulas::FormatNumbers(Formulas::GetFarmBaseReward(farmID)));
  panel->farm_store->Set(Formulas::FormatNumbers(GameState::farmStoreArray[farmID - 1]));
  panel->farm_name->Set("CAVE " + std::to_string(cave));
  panel->farm_selection_name->Set("Cave " + std::to_string(cave));
  panel->enemy_counter->Set(std::to_string(GameState::MonstersPerCave()));
  panel->scenery->SetPicture(area_look::World("cave"));
  ShowEnemies();
}

void FarmAttributes::ShowEnemies() {
  constexpr Vec2 kLineUps[5][5] = {
      {{-50, -100}},
      {{-18, -170}, {-68, -50}},
      {{-68, -170}, {-18, -50}, {-68, 70}},
      {{-18, -290}, {-68, -170}, {-18, -50}, {-68, 70}},
      {{-68, -290}, {-18, -290}, {-68, -170}, {-18, -50}, {-68, 70}},
  };
  const int count = GameState::MonstersPerCave();
  std::array sorted = enemyIndex;
  // Sorts a copy from the highest index down, and only the places in use, so enemyIndex keeps its
  // own order.
  std::stable_sort(sorted.begin(), sorted.begin() + count, std::greater());
  for (int slot = 0; slot < std::ssize(sorted); ++slot) {
    Node& figure = panel->Enemies->Child(slot).SetActive(slot < count);
    figure.Child("figure").Get<Figure>().SetRig(area_look::Monster(sorted[slot] + 1));
    // The row is chosen by the count, which must be 1 to 5. Hidden slots beyond it get the zeros
    // that fill up the row.
    figure.position = kLineUps[count - 1][slot];
    // Earlier slots get higher layers: three monsters get 503, 502 and 501.
    figure.layer = 500 + count - slot;
  }
}
