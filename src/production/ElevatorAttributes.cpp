/*
 * Supplies the level panel with the elevator's level, prices, figures and texts, and reports
 * bought levels to quests and achievements. The figures for a level come from Formulas, and
 * Throughput turns them into the total that is stored for use elsewhere.
 */
#include "production/ElevatorAttributes.h"

#include "events/ProgressQuestManager.h"
#include "managers/ElvtrEffectTimer.h"
#include "platform/Platform.h"
#include "platform/ui/Text.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"

using State = GameState;

// Being static, it finds the panel itself, so callers need no reference to it.
void ElevatorAttributes::UpdateTotalTransportation() {
  const ElevatorAttributes& panel = *The<ElevatorAttributes>();
  gvElevatorTotalTransportation = panel.Throughput(panel.FiguresAt(panel.Level()));
}

int& ElevatorAttributes::Level() const { return State::OfArea(State::gvElevatorLevelArray); }

double ElevatorAttributes::FullPriceAt(int atLevel) const { return Formulas::GetElevatorUpdateCosts(atLevel); }

const std::array<bool, 13>& ElevatorAttributes::RunningSkills() const { return The<ElvtrEffectTimer>()->elvtrEffect; }

const ManagerTable& ElevatorAttributes::Managers() const {
  return State::BySide(State::gvElvtrManagerArray, State::gvEventElvtrManagerArray);
}

LevelPanel::Figures ElevatorAttributes::FiguresAt(int atLevel) const {
  return {Formulas::GetElevatorMaxLoad(atLevel), Formulas::GetElevatorSpeed(atLevel),
          Formulas::GetElevatorLoadingSpeed()};
}

double ElevatorAttributes::Throughput(const Figures& figures) const {
  // A load of 100 at speed 50 gives 100 * 50 / 500 * 3 * 0.125 = 3.75. The loading time has no
  // part in it.
  return figures.load * figures.speed / 500 * 3 * 0.125;
}

std::string ElevatorAttributes::SpeedText(float speed) const {
  return Formulas::FormatNumbers(speed / 50 * 3 * 0.125f);
}

void ElevatorAttributes::ShowOwnTexts(int) {
  UpdateTotalTransportation();
  level->Set(Tr("elevatorLv") + " " + std::to_string(Level()));
  next_reward_level->Set("Lv. " + std::to_string(Formulas::GetNextRewardLevel(Level())));
}

void ElevatorAttributes::OnLevelsBought(int levelUp) {
  playerStats->ShowElevatorLevel();
  if (State::IsEventArea()) {
    // Event areas record the level for their quest alone and leave the daily count and the
    // achievements untouched.
    ProgressQuestManager::gvEventProgressQuests[EventQuestCounter::ElevatorLevel] = Level();
    return;
  }
  State::gvDailyUpgradedElevatorLvl += levelUp;
  // Keeps the highest level reached, so a lower elevator in another area doesn't reduce it.
  State::gvElevatorLevelCount = std::max(State::gvElevatorLevelCount, Level());
  playerStats->CheckAchievmentStates();
}
