/*
 * Fills in what LevelPanel needs to know about the elevator and keeps its throughput in a static
 * that can be read without the panel.
 */
#pragma once

#include "production/LevelPanel.h"

// The elevator's level panel.
class ElevatorAttributes : public LevelPanel {
 public:
  // A stored result, so UpdateTotalTransportation has to run after the level changes.
  static inline double gvElevatorTotalTransportation = 0;  // Gold a second.
  static void UpdateTotalTransportation();

  ElevatorAttributes() : LevelPanel("elevator") {}
  void UpdateElevatorLvl() { BuyLevels(); }

 private:
  int& Level() const override;
  double FullPriceAt(int atLevel) const override;
  const std::array<bool, 13>& RunningSkills() const override;
  const ManagerTable& Managers() const override;
  Figures FiguresAt(int atLevel) const override;
  double Throughput(const Figures& figures) const override;
  std::string SpeedText(float speed) const override;
  void ShowOwnTexts(int levelUp) override;
  void OnLevelsBought(int levelUp) override;
};
