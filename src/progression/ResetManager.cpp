#include "progression/ResetManager.h"

#include <cmath>

#include "heroes/HeroFunctions.h"
#include "platform/engine/Restartable.h"
#include "platform/figures/Particles.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shop/AudioManager.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"

namespace {

using State = GameState;

const Restartable unsaved{ResetManager::gvIsResetTowerUnlocked};

double ResetCosts() {
  constexpr std::pair<double, int> kPrices[] = {{20, 5}, {400, 10}, {8, 16}, {160, 21}, {20, 26}, {400, 32}};
  const auto [factor, thousands] = kPrices[std::min(State::gvNumberOfResets, 5)];
  return Thousands(factor, thousands);
}

// The tower has no limit of its own. A reset doubles the main areas' income, their porters' unloads and the heroes'
// damage: where one of these, the factor or the price would no longer be a number, it is refused.
bool StaysFinite() {
  const auto doubled = [](double value) { return std::isfinite(2 * value); };
  if (!doubled(std::pow(2.0, State::gvNumberOfResets)) || !std::isfinite(ResetCosts())) return false;
  if (State::IsEventArea()) return true;  // What the event areas show does not grow.
  double income = 0;
  for (int area = 0; area < kMainAreas; ++area) income += State::gvIdleCashArray[area];
  constexpr double kFullestSkill = 7;  // The most that a manager's skill makes of a porter's load.
  if (!doubled(income) || !doubled(PlayerStats::WithBankMultipliers(Formulas::GetBankMaxLoad(0) * kFullestSkill))) {
    return false;
  }
  for (int hero = 1; hero < std::ssize(State::gvHeroArray); ++hero) {
    if (State::gvHeroArray[hero][HeroColumn::Id] > 0 && !doubled(Formulas::GetHeroDamage(hero))) return false;
  }
  return true;
}

bool CanReset() { return State::gvCash >= ResetCosts() && StaysFinite(); }

// Past the last of the number suffixes a factor is told by its power, which stays short however far the tower goes.
std::string FactorText(int resets) {
  constexpr double kLastSuffixed = 1e252;
  const double factor = std::pow(2.0, resets);
  if (resets < 31) return "x" + std::to_string(1 << resets);
  return "x" + (factor < kLastSuffixed ? Formulas::FormatNumbers(factor) : "2^" + std::to_string(resets));
}

}  // namespace

void ResetManager::ProveResetState() {
  const bool staysFinite = StaysFinite();
  BtnReset->interactable = staysFinite && State::gvCash >= ResetCosts();
  UpgradeSign->SetActive(BtnReset->interactable);
  resetAboutTxt->Set(Key(staysFinite ? "resetAbout" : "resetBeyondCounting"));
  resetCostsTxt->Set(Formulas::FormatNumbers(ResetCosts()));
  for (const Ref<Text>& label : {currentResetFactorTxt, currentResetFactor2Txt})
    label->Set(FactorText(State::gvNumberOfResets));
  for (const Ref<Text>& label : {nextResetFactorTxt, nextResetFactor2Txt})
    label->Set(FactorText(State::gvNumberOfResets + 1));
}

void ResetManager::SetReset() {
  if (!CanReset()) return;
  const double price = ResetCosts();
  ++State::gvNumberOfResets;
  ResetHeroLevels();
  The<PlayerStats>()->PayMainGold(price);
  ProveResetState();
  flash->Play();
  The<AudioManager>()->PlaySound(Sound::Fanfare);
}

void ResetManager::ResetHeroLevels() {
  State::gvHeroesResetIndex = static_cast<int>(State::gvHeroArray.size());
  for (HeroRow& hero : State::gvHeroArray) {
    if (hero[HeroColumn::Id] > 0) hero[HeroColumn::Level] = 1;
  }
  The<HeroFunctions>()->ResortHeroArray();
  The<HeroFunctions>()->ResetNewHeroValues();
}
