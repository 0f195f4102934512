/*
 * Works out how much gold an area earns per second, and pays for the time it was left alone.
 * GetFarmIdleCash adds up the caves and hands over to SetIdleCash, which limits the sum by
 * elevator and bank, applies the multipliers and refreshes the text. ManageOfflineCash measures
 * the absence first, since the boost timers and the payment both depend on timeInSeconds, and
 * holds the amount in offlineCash until CollectOfflineCash pays it.
 */
#include "platform/Platform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "production/BankAttributes.h"
#include "production/ElevatorAttributes.h"
#include "production/FarmHeroDisplay.h"
#include "progression/ItemBonus.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"

// Damage 10 against health 100 takes 100 / 20 + 1 = 6 seconds per kill, so that cave adds a sixth
// of its multiplied reward per second. Caves without a hero add nothing.
void PlayerStats::GetFarmIdleCash() {
  gvFarmIdleCash = 0;
  for (int farmID = FarmIDOf(1); farmID <= FarmIDOf(CavesBought()); ++farmID) {
    const int hero = HeroIndexIn(farmID);
    if (hero == 0) continue;
    // Two hits a second, and a second for the monster to come back.
    const double secondsPerKill = Formulas::GetFarmHealth(farmID) / (2 * Formulas::GetHeroDamage(hero)) + 1;
    gvFarmIdleCash = Formulas::Capped(gvFarmIdleCash + Formulas::GetFarmBaseReward(farmID) *
                                                           Formulas::GetHeroMultiplier(hero) / secondsPerKill);
  }
  SetIdleCash();
}

void PlayerStats::SetIdleCash() {
  // The slowest of the three stages sets the pace: farms 500, elevator 300 and two transporters at
  // 200 each give 300, and a tenth of that counts, 30.
  double income = std::min({gvFarmIdleCash, ElevatorAttributes::gvElevatorTotalTransportation,
                            BankAttributes::gvBankTotalTransportation * gvTransporterNumber}) /
                  10;
  // ManageOfflineCash raises the flag to leave a running x100 boost out: 102 becomes 2, and 100
  // becomes 0, which the lower limit lifts to 1.
  const int boost = std::max(ItemBonus::gvBoostMultiplier - (isX100BoostActive ? 100 : 0), 1);
  OfArea(ItemBonus::gvIdleCashBoostArray) = boost;
  income = Formulas::Capped(income * boost);
  income =
      Formulas::Capped(income * (IsEventArea() ? std::pow(3.0, gvEventBundleFactor)
                                               : Formulas::Capped(Formulas::ResetFactor() * SetIdleCashMultiplier())));
  OfArea(gvIdleCashArray) = gvIdleCash =
      Formulas::Capped(income + Formulas::CalculateProportion(income, gvCastleFactorIdleCash - 1, 5));
  SetIdleCashText();
}

// The order matters: GetFarmIdleCash ends in SetIdleCash, which reads both transport totals, so
// they must be renewed first.
void PlayerStats::ApplyNewBonuses() {
  for (int cave = 1; cave <= CavesBought(); ++cave) Cave(cave).Get<FarmHeroDisplay>().UpdateHeroStats();
  ElevatorAttributes::UpdateTotalTransportation();
  BankAttributes::UpdateTotalTransportation();
  GetFarmIdleCash();
}

int PlayerStats::SetIdleCashMultiplier() { return gvActiveBundles[3] ? 1 : 3; }

void PlayerStats::SetIdleCashText() {
  double mainAreas = 0;
  for (int area = 0; area < kMainAreas; ++area) mainAreas = Formulas::Capped(mainAreas + gvIdleCashArray[area]);
  idlecash_text->Set(Formulas::FormatNumbers(BySide(mainAreas, OfArea(gvIdleCashArray))) + "/s");
}

double PlayerStats::WithBankMultipliers(double gold) {
  if (IsEventArea()) return Formulas::Capped(gold * ItemBonus::gvBoostMultiplier * std::pow(3.0, gvEventBundleFactor));
  return Formulas::Capped(gold * (ItemBonus::gvBoostMultiplier + ItemBonus::gvPremiumDoubleCash) *
                          Formulas::ResetFactor());
}

// False when the area has not been played before.
bool PlayerStats::ManageOfflineTime() {
  const int64_t now = Host().clock.Now();
  std::string& lastSaved = OfArea(gvLastSavedDateTimesArray);
  const std::optional<DateTime> left = ParseDateText(lastSaved);
  if (left) timeInSeconds = std::max<int64_t>(now - *left, 0);
  lastSaved = ToDateText(now);  // At once: coming back before the next save must not pay the same time again.
  return left.has_value();
}

double PlayerStats::GetCurrentOfflineCash() const {
  return Formulas::Capped(std::min<int64_t>(timeInSeconds, kLongestOfflineSeconds) * gvIdleCash);
}

void PlayerStats::ManageOfflineCash() {
  bool hasHero = false;
  for (int cave = 1; cave <= kCavesPerArea; ++cave) hasHero |= HeroIndexIn(FarmIDOf(cave)) > 0;

  // Until the tutorial is done, this leaves the saved date alone; after that the date is renewed
  // even when no hero is there to earn.
  if (gvIsTutorialDone && ManageOfflineTime() && hasHero) {
    offlineCashDisplay->Show();
    X2OfflineCashDisplay->Hide();
    OfflineCashPopup->Show();
    if (!gvDailyOfflineUpgrade) {
      ++gvDailyNumberOfflineCash;
      CheckAchievmentStates();
    }
    // Once per object, or a later call would shorten the boosts again.
    if (!std::exchange(itemBonusDifference, true)) ManageItemBonus();
    isX100BoostActive = ItemBonus::gvBoostTimerX100 > 0;
    SetIdleCash();
    // Taken between the two SetIdleCash calls, while gvIdleCash still leaves out the x100 boost.
    offlineCash = GetCurrentOfflineCash();

    // 11107 seconds read 3 h 5 m 7 s, and the slider stands at 185 / 300.
    const int64_t paid = std::min<int64_t>(timeInSeconds, kLongestOfflineSeconds);
    offlinetime_text->Set(Tr("offlineTime") + " " + std::to_string(paid / kHour) + " h " +
                          std::to_string(paid % kHour / kMinute) + " m " + std::to_string(paid % kMinute) + " s / 5 h");
    offlinecash_text->Set(Formulas::FormatNumbers(offlineCash));
    x2Offlinecash_text->Set(Formulas::FormatNumbers(Formulas::Capped(offlineCash * 2)));
    offlineGold_slider->SetValue(paid / kMinute / 300.f);
  }
  isX100BoostActive = false;
  SetIdleCash();
}

// The boosts ran on while the game was closed.
void PlayerStats::ManageItemBonus() {
  // Uses the whole absence, not the five hours that are paid; a timer of 300 after 500 seconds
  // ends at 0.
  const auto shorten = [this](int* timer) { *timer = static_cast<int>(std::max<int64_t>(*timer - timeInSeconds, 0)); };
  for (const ItemBonus::Boost& boost : ItemBonus::kBoosts) shorten(boost.timer);
  for (int* timer : {&ItemBonus::gvAdBoostTimer, &ItemBonus::gvEventAdBoostTimer, &ItemBonus::gvX100ResetTimer,
                     &ItemBonus::gvAdRewardTimer, &ItemBonus::gvEventAdRewardTimer}) {
    shorten(timer);
  }
  ItemBonus::gvBoostMultiplier = ItemBonus::RunningMultiplier(false);  // The time away earns no video boost.
  The<ItemBonus>()->MultiplierChange();
}

void PlayerStats::GetOfflineCash() {
  if (OfflineCashPopup->IsActive()) CollectOfflineCash(1);
}

void PlayerStats::GetOfflineCashX2() {
  if (!OfflineCashPopup->IsActive()) return;
  CollectOfflineCash(2);
  RvFinishEvent("offlineCash_x2");
}

void PlayerStats::CollectOfflineCash(int factor) {
  OfflineCashPopup->Hide();
  // Emptying offlineCash as it is paid keeps a second call from paying it again.
  AddCash(std::exchange(offlineCash, 0) * factor);
}
