#include "progression/ResetManager.h"

#include <cfloat>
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

// The greatest of what the resets double: their factor, the main areas' income, a porter's fullest unload and the
// heroes' damage. All of them grow with the factor.
double LargestDoubled() {
  double largest = std::pow(2.0, State::gvNumberOfResets);
  if (State::IsEventArea()) return largest;  // What the event areas show does not grow.
  double income = 0;
  for (int area = 0; area < kMainAreas; ++area) income += State::gvIdleCashArray[area];
  constexpr double kFullestSkill = 7;  // The most that a manager's skill makes of a porter's load.
  largest = std::max({largest, income, PlayerStats::WithBankMultipliers(Formulas::GetBankMaxLoad(0) * kFullestSkill)});
  for (int hero = 1; hero < std::ssize(State::gvHeroArray); ++hero) {
    if (State::gvHeroArray[hero][HeroColumn::Id] > 0) largest = std::max(largest, Formulas::GetHeroDamage(hero));
  }
  return largest;
}

// The tower has no limit of its own: a reset is refused only where what it doubles, or its price, would no longer be
// a number.
bool StaysFinite() { return std::isfinite(2 * LargestDoubled()) && std::isfinite(ResetCosts()); }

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

void ResetManager::KeepWithinTheEdge() {
  PlayerStats& stats = *The<PlayerStats>();
  const auto isFinite = [&stats] {
    stats.GetFarmIdleCash();
    return std::isfinite(LargestDoubled());
  };
  if (State::IsEventArea() || isFinite()) return;
  int& resets = State::gvNumberOfResets;
  const int saved = std::exchange(resets, 0);
  isFinite();
  resets = std::clamp(static_cast<int>(std::log2(DBL_MAX / LargestDoubled())), 0, saved);
  while (resets > 0 && !isFinite()) --resets;
  stats.ApplyNewBonuses();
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
