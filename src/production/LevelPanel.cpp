/*
 * Prices the chosen amount of levels, previews their effect and carries out the purchase.
 * ProveUpdateCosts leaves the amount and its price in levelUp and updateCosts, which both the
 * preview and BuyLevels rely on. The elevator and the bank supply their own levels, prices and
 * figures through the virtual methods.
 */
#include "production/LevelPanel.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "production/SkillFactor.h"
#include "shop/AudioManager.h"
#include "shop/ItemSpawner.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"

void LevelPanel::OnEnable() {
  ProveUpdateCosts(upgradeLvlTxt);
  SetManagerForUpgrade();
  playerStats->SetIdleCash();
}

// The discount manager's kinds are 2, 6 and 10, from weak to strong. With 6 and 10 both running,
// the factor is 0.4.
double LevelPanel::PriceAt(int atLevel) const {
  return Formulas::Discounted(FullPriceAt(atLevel),
                              SkillFactor(RunningSkills(), ManagerSkill::Discount, {0.6f, 0.4f, 0.2f}));
}

// Adds up level after level until the amount is reached or, for "Max", the wallet falls short.
// With 25 gold and prices of 10, 12 and 15, "Max" stops at two levels for 22. A fixed amount is
// priced even if it is too dear. Any text but "Max" must begin with a number, or std::stoi throws.
void LevelPanel::ProveUpdateCosts(std::string lvlUp) {
  upgradeLvlTxt = std::move(lvlUp);
  const double wallet = GameState::Gold();
  const bool isMax = upgradeLvlTxt == "Max";
  const int wanted = isMax ? 0 : std::stoi(upgradeLvlTxt);
  updateCosts = 0;
  // No amount goes past the highest level that gold can buy.
  for (levelUp = 0;; ++levelUp) {
    const double price = PriceAt(Level() + levelUp), sum = Formulas::Capped(updateCosts + price);
    if ((isMax ? !Formulas::Affords(wallet, sum) : levelUp == wanted) || !Formulas::IsPayable(price)) break;
    updateCosts = sum;
  }
  if (isMax) max_level_update_text->Set("Upgrade " + std::to_string(levelUp));
  update_costs->Set(Formulas::FormatNumbers(updateCosts));

  // Without the first test, zero levels for a price of 0 would count as affordable.
  const bool affordable = levelUp > 0 && Formulas::Affords(wallet, updateCosts);
  btnUpdate->interactable = affordable;
  UpgradeSign->SetActive(affordable);
  overviewUpgrdSign->SetActive(affordable);
  ShowStats();
}

void LevelPanel::ShowStats() {
  const int from = Level(), to = from + levelUp;
  const Figures now = FiguresAt(from), next = FiguresAt(to);
  const auto show = [](const Stat& stat, double before, double after, const char* unit) {
    // Capping comes before the subtraction, so two values beyond the cap show a gain of 0.
    before = Formulas::Capped(before), after = Formulas::Capped(after);
    stat.now->Set(Formulas::FormatNumbers(before) + unit);
    stat.gain->Set("+" + Formulas::FormatNumbers(after - before) + unit);
  };
  show(total_transportation, Throughput(now), Throughput(next), "/s");
  show(Load, now.load, next.load, "");
  show(loading_speed, now.load / now.loadingTime, next.load / next.loadingTime, "/s");
  movement_speed.now->Set(SpeedText(now.speed) + "/s");
  movement_speed.gain->Set("+" + SpeedText(next.speed - now.speed) + "/s");

  sliderCurrentLvlBar->SetValue(Formulas::MilestoneShare(from, from));
  sliderNextLvlBar->SetValue(Formulas::MilestoneShare(from, to));
  level_reward_amount_text->Set(
      "+" + std::to_string(std::max(Formulas::GetUpgradeReward(to, Formulas::GetRewardCount(from)), 10)));
  ShowOwnTexts(levelUp);
}

void LevelPanel::SetManagerForUpgrade() {
  const auto worksHere = [](const ManagerRow& row) { return row[ManagerColumn::Area] == GameState::gvAreaNumber; };
  const auto manager = std::ranges::find_if(Managers(), worksHere);
  ManagerToUpgrade->SetPicture(
      manager == Managers().end() ? "" : "managers/" + twin_ + "-" + std::to_string((*manager)[ManagerColumn::Kind]));
}

void LevelPanel::BuyLevels() {
  if (levelUp == 0 || !Formulas::Affords(GameState::Gold(), updateCosts)) return;
  // Reckoned before the level rises, because the rewards already earned are counted from the old
  // level.
  const int gems = Formulas::GetUpgradeReward(Level() + levelUp, Formulas::GetRewardCount(Level()));
  const double price = updateCosts;
  Level() += levelUp;
  // Has to precede AddCash, whose new pricing can change levelUp.
  OnLevelsBought(levelUp);
  playerStats->AddCash(-price);  // Which prices the same amount anew.
  playerStats->SetIdleCash();
  The<AudioManager>()->PlaySound(Sound::LevelUp);
  if (gems == 0) return;
  playerStats->AddSuperCash(gems);
  itemSpawner->GetUpgrdDiamondsAnimation();
}
