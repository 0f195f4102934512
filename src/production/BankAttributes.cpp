/*
 * Supplies the shared level panel with the bank's own level, prices, figures and texts, and does
 * what follows a purchase. Figures are computed for any level asked for, so the panel can compare
 * the present one with a later one. Showing the texts also refreshes the static throughput, which
 * can be read without the panel.
 */
#include "production/BankAttributes.h"

#include "events/ProgressQuestManager.h"
#include "managers/BankEffectTimer.h"
#include "platform/Platform.h"
#include "platform/ui/Text.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"

using State = GameState;

void BankAttributes::UpdateTotalTransportation() {
  const BankAttributes& panel = *The<BankAttributes>();
  gvBankTotalTransportation = panel.Throughput(panel.FiguresAt(panel.Level()));
}

// A reference into the current area's entry, so writing through it changes the saved level.
int& BankAttributes::Level() const { return State::OfArea(State::gvBankLevelArray); }

double BankAttributes::FullPriceAt(int atLevel) const { return Formulas::GetBankUpdateCosts(atLevel); }

const std::array<bool, 13>& BankAttributes::RunningSkills() const { return The<BankEffectTimer>()->bankEffect; }

const ManagerTable& BankAttributes::Managers() const {
  return State::BySide(State::gvBankManagerArray, State::gvEventBankManagerArray);
}

LevelPanel::Figures BankAttributes::FiguresAt(int atLevel) const {
  // The loading time takes no level, so of the two figures that Throughput uses only the load can
  // differ between levels.
  return {Formulas::GetBankMaxLoad(atLevel), Formulas::GetBankSpeed(atLevel), Formulas::GetBankLoadingSpeed()};
}

double BankAttributes::Throughput(const Figures& figures) const {
  return figures.load / figures.loadingTime / 1.852942;
}

std::string BankAttributes::SpeedText(float speed) const {
  // Scales the speed for display only: 240 is shown as about 1.
  return Formulas::FormatFloatNumbers(speed / 3.2f / 50 * 2 / 3);
}

void BankAttributes::ShowOwnTexts(int levelUp) {
  UpdateTotalTransportation();
  level->Set(Tr("bankLv") + " " + std::to_string(Level()));
  next_reward_level->Set("LV. " + std::to_string(Formulas::GetNextRewardLevel(Level())));
  const int porters = Formulas::GetBankTransporters(Level());
  transporters.now->Set(std::to_string(porters));
  // The gain is the difference between two whole counts, so it reads +0 when the levels in
  // question have equally many porters.
  transporters.gain->Set("+" + std::to_string(Formulas::GetBankTransporters(Level() + levelUp) - porters));
}

void BankAttributes::OnLevelsBought(int levelUp) {
  playerStats->ShowBankLevel();
  State::gvTransporterNumber = Formulas::GetBankTransporters(Level());
  playerStats->NewTransporter();
  // An event area records only its quest progress; daily counts, the record level and achievements
  // are left to main areas.
  if (State::IsEventArea()) {
    ProgressQuestManager::gvEventProgressQuests[EventQuestCounter::BankLevel] = Level();
    return;
  }
  State::gvDailyUpgradedBankLvl += levelUp;
  // Keeps the highest level reached in any main area, so buying in a less developed one does not
  // lower it.
  State::gvBankLevelCount = std::max(State::gvBankLevelCount, Level());
  playerStats->CheckAchievmentStates();
}
