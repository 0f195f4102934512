#include "progression/ResetManager.h"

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

bool CanReset() { return State::gvCash >= ResetCosts() && State::gvNumberOfResets < kMostDoublings; }

std::string FactorText(int resets) {
  return "x" + (resets < 31 ? std::to_string(1 << resets) : Formulas::FormatNumbers(std::pow(2.0, resets)));
}

}  // namespace

void ResetManager::ProveResetState() {
  BtnReset->interactable = CanReset();
  UpgradeSign->SetActive(CanReset());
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
