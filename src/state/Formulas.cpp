/*
 * Works out the prices, loads, speeds, damage and quest targets of the economy from the current
 * game state, without changing it. Amounts typically start from a base in kEconomies, raised by
 * research, grown by a power of the level, and then changed by castle and card bonuses. Steps that
 * can overflow pass through Capped, and a price that reaches the cap counts as not for sale.
 */
#include "state/Formulas.h"

#include <algorithm>
#include <cmath>

#include "heroes/TrainingsManager.h"
#include "progression/Cards.h"
#include "state/GameState.h"

double Thousands(double factor, int thousands) { return std::pow(1000.0, thousands) * factor; }

namespace {

using State = GameState;

// Keeps the two parts separate so that the table can be constexpr without calling std::pow; the
// conversion multiplies them on use, and {22, 2} reads as 22000000.
struct Amount {
  double factor;
  int thousands;
  operator double() const { return Thousands(factor, thousands); }
};

// What the first cave and the first level of each main area start from. The event areas are priced like area 1.
struct AreaEconomy {
  Amount health, reward, cave, gate, elevatorLoad, bankLoad, elevatorLevel, bankLevel;
};
constexpr AreaEconomy kEconomies[] = {
    {{10000, 0}, {220, 0}, {100, 0}, {16000, 0}, {600, 0}, {456, 0}, {280, 0}, {460, 0}},
    {{1, 4}, {22, 2}, {1.3, 6}, {208, 6}, {9, 5}, {5, 5}, {28, 5}, {46, 5}},
    {{100, 6}, {22, 5}, {26, 11}, {880, 11}, {64, 10}, {40, 10}, {2.8, 10}, {4.6, 10}},
    {{5, 8}, {22, 6}, {390, 16}, {6.26, 16}, {625, 13}, {475, 13}, {280, 14}, {460, 14}},
    {{10, 18}, {22, 11}, {6, 23}, {6.26, 23}, {9, 17}, {5, 17}, {28, 18}, {46, 18}},
};

enum Book { kElevatorLoadBook, kTransporterLoadBook, kRewardBook, kDamageBook, kBooksPerArea };
enum CardSet { kDamageCards = 1, kRewardCards, kTransporterLoadCards, kElevatorLoadCards };

int EconomyOf(int area) { return area > kMainAreas ? 0 : area - 1; }
// Farm IDs run on across areas: ID kCavesPerArea + 1 is the first cave of area 2 and gives economy
// 1.
int EconomyOfFarm(int farmID) { return EconomyOf((farmID - 1) / kCavesPerArea + 1); }
const AreaEconomy& CurrentEconomy() { return kEconomies[EconomyOf(State::gvAreaNumber)]; }
int LevelOrCurrent(int level, PerArea<int>& levels) { return level != 0 ? level : State::OfArea(levels); }

// Books lie in fours by economy: the reward book of area 2 is at 1 * 4 + 2 = 6.
double WithResearch(double base, int economy, Book book) {
  return Formulas::Capped(
      base +
      base / 100 * Formulas::CalculateResearchProportionValue(State::gvResearchArray[economy * kBooksPerArea + book]));
}

// Room level 1 is not built, so it gives 0; at 5 percent a step, level 4 gives 15 percent of the
// value.
double CastleBonus(double value, int castleFactor, int percent = 5) {
  return Formulas::CalculateProportion(value, castleFactor - 1, percent);
}

double CardBonus(double value, CardSet set) {
  return Formulas::CalculateItemCardProportion(value, State::gvItemCardsArray[set - 1][0], set);
}

double Grown(double base, double growth, int level) {
  return Formulas::Capped(Formulas::Round(base * std::pow(growth, level - 1)));
}

double WithCastleAndCard(double value, int castleFactor, CardSet set) {
  // The card's share is taken from the value with the castle bonus already in it, so the two
  // compound.
  value = Formulas::Capped(value + CastleBonus(value, castleFactor));
  return Formulas::Capped(value + CardBonus(value, set));
}

// No room makes a price beyond counting payable.
double LevelPrice(double base, int level, int castleFactor) {
  const double price = Grown(base, 1.16, level);
  return Formulas::IsPayable(price) ? price - CastleBonus(price, castleFactor) : price;
}

float WithCastleSpeed(float speed, int castleFactor) {
  return State::IsEventArea() ? speed : speed + static_cast<float>(CastleBonus(speed, castleFactor, 20));
}

}  // namespace

double Formulas::Round(double value) { return std::nearbyint(value); }

// Gives 5, 15, 30 and 50 percent for levels 1 to 4, as each level adds 5 more than the one before.
int Formulas::CalculateResearchProportionValue(int n) { return n <= 0 ? 0 : 5 * (n - 1) * (n - 2) / 2 + 10 * n - 5; }

double Formulas::CalculateProportion(double basicValue, int proportionFactor, int targetValue) {
  return proportionFactor < 1 ? 0 : Capped(basicValue / 100 * (proportionFactor * targetValue));
}

double Formulas::CalculateItemCardProportion(double basicValue, int activeCard, int cardSet) {
  if (activeCard < 1 || activeCard > 6) return 0;
  return Capped(Card::kSteps[activeCard - 1] * (Card{cardSet, Card::EquippedTier(cardSet)}.Level() * basicValue));
}

int Formulas::CalculateFarmArea(int farmID) { return (farmID - 1) % kCavesPerArea + 1; }

double Formulas::GetFarmHealth(int farmID) {
  return Grown(kEconomies[EconomyOfFarm(farmID)].health, 3.68, CalculateFarmArea(farmID));
}

double Formulas::GetFarmBaseReward(int farmID) {
  const int economy = EconomyOfFarm(farmID);
  const double base = WithResearch(kEconomies[economy].reward, economy, kRewardBook);
  return WithCastleAndCard(Grown(base, 2.3, CalculateFarmArea(farmID)), State::gvCastleFactorDungeonReward,
                           kRewardCards);
}

double Formulas::GetNewFarmCosts(int farmsBougth) {
  // 0 and 1 caves both cost the base. In area 1, three bought make 100 * 49 = 4900, and six make
  // 100 * 16807 * 4 = 6722800.
  const int n = std::max(farmsBougth, 1);
  return Capped(
      Round(CurrentEconomy().cave * std::pow(7.0, n - 1) * (State::CavesBought() > 5 ? std::pow(4.0, n - 5) : 1)));
}

double Formulas::GetNewFarmCostsSuperCash(int farmsBougth) { return 21 * farmsBougth + 22; }

double Formulas::GetNewDemolishCosts(int farmlock) {
  const double base = CurrentEconomy().gate;
  if (farmlock <= 2) return Grown(base, Thousands(7.25, 2), farmlock);
  // From the third gate on, growth restarts from the second gate's price, hence farmlock - 1: area
  // 1 asks 16000, then 1.16e11, then about 1.35e18.
  return Grown(Thousands(base * 7.25, 2), Thousands(11.61, 2), farmlock - 1);
}

double Formulas::GetElevatorMaxLoad(int elevatorLvl) {
  const double base = WithResearch(CurrentEconomy().elevatorLoad, EconomyOf(State::gvAreaNumber), kElevatorLoadBook);
  return WithCastleAndCard(Grown(base, 1.18, LevelOrCurrent(elevatorLvl, State::gvElevatorLevelArray)),
                           State::gvCastleFactorElevatorLoad, kElevatorLoadCards);
}

float Formulas::GetElevatorSpeed(int elevatorLvl) {
  const int level = LevelOrCurrent(elevatorLvl, State::gvElevatorLevelArray);
  // Integer division makes the speed rise at every second level: 80 at 1 and 2, 80.5 at 3.
  return WithCastleSpeed((level - 1) / 2 * 0.5f + 80, State::gvCastleFactorElevatorSpeed);
}

double Formulas::GetElevatorUpdateCosts(int nextElevatorLvl) {
  return LevelPrice(CurrentEconomy().elevatorLevel, nextElevatorLvl, State::gvCastleFactorElevatorUpgradeCosts);
}

double Formulas::GetBankMaxLoad(int bankLvl) {
  const double base = WithResearch(CurrentEconomy().bankLoad, EconomyOf(State::gvAreaNumber), kTransporterLoadBook);
  return WithCastleAndCard(Grown(base, 1.18, LevelOrCurrent(bankLvl, State::gvBankLevelArray)),
                           State::gvCastleFactorTransporterLoad, kTransporterLoadCards);
}

float Formulas::GetBankSpeed(int bankLvl) {
  const int level = LevelOrCurrent(bankLvl, State::gvBankLevelArray);
  return WithCastleSpeed((level - 1) * 0.04f + 60, State::gvCastleFactorTransporterSpeed);
}

int Formulas::GetBankTransporters(int bankLvl) {
  const int level = LevelOrCurrent(bankLvl, State::gvBankLevelArray);
  return level < 20 ? 1 : level < 200 ? 2 : 3;
}

double Formulas::GetBankUpdateCosts(int nextBankLvl) {
  return LevelPrice(CurrentEconomy().bankLevel, nextBankLvl, State::gvCastleFactorTransporterUpgradeCosts);
}

double Formulas::GetHeroDamage(int heroIndex, int statNextLevel, float effectValue) {
  const HeroRow& hero = State::Heroes()[heroIndex];
  const int stars = hero[HeroColumn::Stars], level = hero[HeroColumn::Level] + statNextLevel;
  // Milestones 10, 25 and 50 multiply by 2 * stars, and each full 100 levels by 2 to the power of
  // stars. Two stars at level 120 give 4^3 * 2^2 = 256.
  const double levelFactor =
      Capped(std::pow(2.0 * stars, std::min(GetRewardCount(level), 3)) * std::pow(2.0, stars * (level / 100)));
  // Event heroes get the bundle's tripling instead of training, castle, research, card and reset
  // bonuses.
  if (State::IsEventArea()) {
    return Capped(levelFactor * (level * (440.0 * stars) * effectValue) * std::pow(3.0, State::gvEventBundleFactor));
  }
  const int stage = TrainingsManager::gvHeroStageArray[hero[HeroColumn::Id] - 1];
  const double base = std::pow(2.0, stage - 1) * (440 * stars);
  double damage = base + CastleBonus(base, State::gvCastleFactorHeroDamage);
  // Damage books of the five main areas count together whatever area is on screen, each raising
  // the result of the one before.
  for (int economy = 0; economy < kMainAreas; ++economy) damage = WithResearch(damage, economy, kDamageBook);
  // The card bonus is taken from the plain base, unlike in WithCastleAndCard.
  return Capped(levelFactor * ((damage + CardBonus(base, kDamageCards)) * level * effectValue) * ResetFactor());
}

double Formulas::GetHeroMultiplier(int heroIndex, int statNextLevel, double effectValue) {
  return Capped(std::pow(1.07975, (State::Heroes()[heroIndex][HeroColumn::Level] + statNextLevel - 1) * effectValue));
}

double Formulas::GetHeroUpgradeCosts(int nextHeroLvl) {
  return LevelPrice(100, nextHeroLvl, State::gvCastleFactorHeroUpgradeCosts);
}

int Formulas::HighestHeroLevel() {
  // Worked out once and kept: LevelPrice settles whether a price is payable before the castle
  // discount, so a later room level cannot move the result. The loop ends when Grown reaches
  // DBL_MAX.
  static const int highest = [] {
    int level = 1;
    while (IsPayable(GetHeroUpgradeCosts(level))) ++level;
    return level;
  }();
  return highest;
}

double Formulas::ResetFactor() { return Capped(std::pow(2.0, State::gvNumberOfResets)); }

double Formulas::GetNewManagerCosts(int managersBought) { return Capped(Round(std::pow(20.0, managersBought) * 500)); }

int Formulas::GetRewardCount(int level) { return (level >= 10) + (level >= 25) + (level >= 50) + level / 100; }

int Formulas::GetUpgradeReward(int currentLevel, int rewardCount) {
  // Level 50 with one reward already taken pays 10 * (3 - 1) = 20; a count ahead of the level pays
  // 0.
  return 10 * std::max(GetRewardCount(currentLevel) - rewardCount, 0);
}

int Formulas::GetNextRewardLevel(int level) {
  return level < 10 ? 10 : level < 25 ? 25 : level < 50 ? 50 : level / 100 * 100 + 100;
}

int Formulas::GetLastRewardLevel(int level) {
  return level < 10 ? 0 : level < 25 ? 10 : level < 50 ? 25 : level < 100 ? 50 : level / 100 * 100;
}

float Formulas::MilestoneShare(int level, int shownLevel) {
  const int last = GetLastRewardLevel(level);
  // Level 30 lies between 25 and 50, so a shownLevel of 35 gives 10 / 25 = 0.4.
  return std::min(1.f, static_cast<float>(shownLevel - last) / (GetNextRewardLevel(level) - last));
}

int Formulas::GetFarmAreaQuestTargetValue(int farmCount) {
  return farmCount <= 0 ? 1 : std::min(farmCount / 5 * 5 + 5, kCavesPerArea);
}

int Formulas::GetLoginMultipleDaysTargetValue(int value) { return value < 2 ? 2 : value / 5 * 5 + 5; }

int Formulas::GetLevelCountTargetValue(int startValue, int rewardValue, int actualValue) {
  // Lands strictly above actualValue: start 10, step 25 and actual 30 give 50.
  return actualValue < startValue ? startValue : (actualValue / rewardValue + 1) * rewardValue;
}

double Formulas::GetGoldCountTargetValue(double value) {
  double target = 1000;
  // Finds the next power of 1000 above value: 1500 gives 1000000. Testing target ends the loop
  // once it is capped, even for an infinite value.
  for (; value >= 1000 && IsPayable(target); value /= 1000) target = Capped(target * 1000);
  return target;
}

double Formulas::GetCostsResearchPoints(double baseCosts, int researchPoints) {
  double sum = 0;
  // Each point costs 1.4 times the last, the first included: base 100 and two points make 140 +
  // 196 = 336.
  for (int point = 1; point <= researchPoints; ++point) sum = Capped(sum + std::pow(1.4, point) * baseCosts);
  return sum;
}
