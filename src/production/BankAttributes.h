#pragma once

#include "production/LevelPanel.h"

// The bank's level panel. Its level is that of the porters, and decides how many there are.
class BankAttributes : public LevelPanel {
 public:
  static inline double gvBankTotalTransportation = 0;  // Gold a second, for one porter.
  static void UpdateTotalTransportation();

  Stat transporters = StatNamed("_transporters");

  BankAttributes() : LevelPanel("bank") {}
  void UpdateBankLvl() { BuyLevels(); }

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
