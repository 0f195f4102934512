/*
 * Counts the boosts down at every step, sums the running ones into one multiplier, brings the
 * incomes in line with it and redraws the labels, icons and overview. The current area's income is
 * renewed through PlayerStats when gvBoostMultiplier changes; those of the other main areas are
 * rescaled in MultiplierChange, with gvIdleCashBoostArray recording the factor each one includes.
 */
#include "progression/ItemBonus.h"

#include <climits>

#include "platform/engine/Restartable.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/Countdown.h"
#include "state/PlayerStats.h"

namespace {

using State = GameState;

constexpr int kVideoFactor = 2;
constexpr float kIconPitch = 128;

const Restartable unsaved{ItemBonus::gvBoostMultiplier, ItemBonus::gvBonusBoostValue};

std::string Times(int factor) { return "x" + std::to_string(factor); }

int PremiumFactor() { return State::IsEventArea() ? 0 : ItemBonus::gvPremiumDoubleCash; }

void SetTag(Text& label, std::string text) {
  // The tag's background sits on the parent and goes out with an empty text. This has to be asked
  // before the text is moved away.
  label.node().Parent().Get<Image>().SetEnabled(!text.empty());
  label.Set(std::move(text));
}

}  // namespace

void ItemBonus::TimedView::Show(bool isRunning, std::string timeLeft) const {
  node->SetActive(isRunning);
  if (isRunning) time->Set(std::move(timeLeft));
}

// Factors add up rather than multiply: the video's 2 and an item boost of 10 would make 12. With
// nothing running the result is 1, so that incomes can be multiplied and divided by it.
int ItemBonus::RunningMultiplier(bool withVideoBoost) {
  int sum = withVideoBoost ? kVideoFactor : 0;
  for (const auto [factor, timer] : kBoosts) sum += *timer > 0 ? factor : 0;
  return std::max(sum, 1);
}

void ItemBonus::OnCreate() { gvIdleCashBoostArray.fill(RunningMultiplier(gvAdBoostTimer > 0)); }

// A video boost is over as it reaches 0; the others still count in that step.
void ItemBonus::OnStep() {
  for (int* timer : {&gvAdBoostTimer, &gvEventAdBoostTimer, &gvAdRewardTimer, &gvEventAdRewardTimer}) {
    if (*timer > 0) --*timer;
  }
  // Read between the two countdowns, so a boost with 1 left still counts in this step.
  const int multiplier = RunningMultiplier(AdBoostTimer() > 0);
  const bool countsX100 = gvBoostTimerX100 > 0;
  // INT_MAX stays only if nothing runs; the multiplier is then 1 and ShowMultiplier leaves the
  // time unused.
  int firstToEnd = AdBoostTimer() > 0 ? AdBoostTimer() : INT_MAX;
  for (const Boost& boost : kBoosts) {
    if (*boost.timer > 0) firstToEnd = std::min(firstToEnd, --*boost.timer);
  }

  MultiplierChange();
  // The new value is stored before SetIdleCash is called, and the call is made only on a change.
  if (std::exchange(gvBoostMultiplier, multiplier) != multiplier) The<PlayerStats>()->SetIdleCash();

  StepX100Boost(countsX100);
  ShowMultiplier(firstToEnd);
  ShowVideoBoost();
  ResetActiveItems();
  OpenBoostOverview();
}

void ItemBonus::StartItemBoost(int factor, int seconds) {
  // The factor serves as the key and has to be one that kBoosts lists.
  int& timer = *std::ranges::find(kBoosts, factor, &Boost::factor)->timer;
  // Lengthens a boost that is already running, and stops at INT_MAX instead of overflowing.
  timer += std::min(seconds, INT_MAX - timer);
  MultiplierChange();
  ResetActiveItems();
}

// The other main areas follow the timers rather than gvBoostMultiplier, which depends on the side and is not saved. So
// any save tells by its timers what its incomes include, and each boost takes back exactly what it gave.
void ItemBonus::MultiplierChange() {
  const int multiplier = RunningMultiplier(gvAdBoostTimer > 0);
  for (int area = 0; area < kMainAreas; ++area) {
    int& included = gvIdleCashBoostArray[area];
    if (area == State::gvAreaNumber - 1 || included == multiplier) continue;
    double& income = State::gvIdleCashArray[area];
    // Takes out the old factor and puts in the new one: an income of 300 that includes 3 becomes
    // 300 / 3 * 5 = 500 when the multiplier rises to 5.
    income = income / std::exchange(included, multiplier) * multiplier;
  }
}

void ItemBonus::ShowMultiplier(int shownTime) {
  if (gvBoostMultiplier > 1) {
    const std::string label =
        Times(gvBoostMultiplier + PremiumFactor()) + " " + (shownTime == kHour ? "1h0m" : countdown::Short(shownTime));
    SetTag(*idleCashBoostTxt, label);
    SetTag(*cashBoostTxt, label);
  } else {
    const auto permanent = [](int factor) { return factor > 1 ? Times(factor) : ""; };
    SetTag(*idleCashBoostTxt, permanent(PlayerStats::SetIdleCashMultiplier()));
    SetTag(*cashBoostTxt, permanent(PremiumFactor()));
  }
}

void ItemBonus::ResetActiveItems() {
  int shown = 0;
  for (int kind = 0; kind < kItemBoosts; ++kind) {
    const int left = *kBoosts[kind].timer;
    icons[kind].Show(left > 0, countdown::Short(left));
    // Counts only the running kinds, so the icons close up without gaps: the first stands at 0,
    // the second at 128, whichever kinds they are.
    if (left > 0) icons[kind].node->position.x = kIconPitch * shown++;
  }
  NoItemsText->SetActive(shown == 0);
}

void ItemBonus::OpenBoostOverview() {
  for (size_t kind = 0; kind < kBoosts.size(); ++kind) {
    const int left = *kBoosts[kind].timer;
    rows[kind].Show(left > 0, kind < kItemBoosts ? countdown::Short(left) : std::to_string(left) + "s");
  }
  x2AdBoostObj.Show(AdBoostTimer() > 0, countdown::Short(AdBoostTimer()));
  x2PermIdleObj->SetActive(PremiumFactor() > 1);
  idleOfferObj->SetActive(!State::IsEventArea() && PlayerStats::SetIdleCashMultiplier() > 1);
  // Looks at whether the entries beside x2PermIdleObj are active, so it must come after they have
  // all been set.
  NoActiveBoostsObj->SetActive(std::ranges::none_of(x2PermIdleObj->Parent().Children(), &Node::IsActive));
}
