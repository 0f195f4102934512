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

// The greatest of what the resets double, as play can still reach it: their factor, the main areas' income, a porter's
// fullest unload and the heroes' damage, with every hero at the highest level that gold can buy and the income that
// this brings. All of them grow with the factor.
double LargestReachable() {
  double largest = Formulas::ResetFactor();
  if (State::IsEventArea()) return largest;  // What the event areas show does not grow.
  PlayerStats& stats = *The<PlayerStats>();
  const HeroTable levels = State::gvHeroArray;
  for (HeroRow& hero : State::gvHeroArray) {
    if (hero[HeroColumn::Id] > 0)
      hero[HeroColumn::Level] = std::max(hero[HeroColumn::Level], Formulas::HighestHeroLevel());
  }
  stats.GetFarmIdleCash();
  double income = 0;
  for (int area = 0; area < kMainAreas; ++area) income = Formulas::Capped(income + State::gvIdleCashArray[area]);
  constexpr double kFullestSkill = 7;  // The most that a manager's skill makes of a porter's load.
  largest = std::max({largest, income, PlayerStats::WithBankMultipliers(Formulas::GetBankMaxLoad(0) * kFullestSkill)});
  for (int hero = 1; hero < std::ssize(State::gvHeroArray); ++hero) {
    if (State::gvHeroArray[hero][HeroColumn::Id] > 0) largest = std::max(largest, Formulas::GetHeroDamage(hero));
  }
  State::gvHeroArray = levels;
  stats.GetFarmIdleCash();
  return largest;
}

// The tower has no limit of its own: a reset is refused only where what play can reach after it, or its price, would
// no longer be counted below the largest number.
bool StaysCounted() { return Formulas::IsPayable(2 * LargestReachable()) && Formulas::IsPayable(ResetCosts()); }

bool CanReset() { return State::gvCash >= ResetCosts() && StaysCounted(); }

// Past the last of the number suffixes a factor is told by its power, which stays short however far the tower goes.
std::string FactorText(int resets) {
  constexpr double kLastSuffixed = 1e252;
  const double factor = std::pow(2.0, resets);
  if (resets < 31) return "x" + std::to_string(1 << resets);
  return "x" + (factor < kLastSuffixed ? Formulas::FormatNumbers(factor) : "2^" + std::to_string(resets));
}

}  // namespace

void ResetManager::ProveResetState() {
  const bool staysCounted = StaysCounted();
  BtnReset->interactable = staysCounted && State::gvCash >= ResetCosts();
  UpgradeSign->SetActive(BtnReset->interactable);
  resetAboutTxt->Set(Key(staysCounted ? "resetAbout" : "resetBeyondCounting"));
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
