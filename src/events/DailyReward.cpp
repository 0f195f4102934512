/*
 * Runs the calendar of daily rewards on two pieces of shared state: the index of the next reward
 * and whether the current one has been claimed. OpenDailyRewardClaimMask only previews the gift.
 * CollectDailyReward grants it, and DailyRewardClaimed then sets the flag, moves the index on and
 * redraws the calendar. While the flag is set, neither of the two public methods gives anything
 * out.
 */
#include "events/DailyReward.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/PlayerStats.h"

namespace {

struct Gift {
  Reward reward;
  const char* key;
};

constexpr Gift kGems20{Reward::Gems(20), "recievedGems"}, kGems45{Reward::Gems(45), "recievedGems"},
    kGems60{Reward::Gems(60), "recievedGems"};
constexpr Gift kChest1{Reward::Chest(1), "recievedChest"}, kChest2{Reward::Chest(2), "recievedChest"};
constexpr Gift kChest3{Reward::Chest(3), "recievedChest"}, kChest4{Reward::Chest(4), "recievedChest"};
constexpr Gift kTicket{Reward::HeroTickets(1), "recievedTicket"};
// The keys of item gifts name a factor and a duration, so a key has to change along with its
// item's row.
constexpr Gift kX2For10m{Reward::Item(9), "recievedX2BoostItem10min"},
    kX2For30m{Reward::Item(23), "recievedX2BoostItem30min"};
constexpr Gift kX2For1h{Reward::Item(10), "recievedX2BoostItem1h"},
    kX5For30m{Reward::Item(26), "recievedX5BoostItem30min"};
constexpr Gift kX10For20m{Reward::Item(28), "recievedX10BoostItem20min"},
    kX10For1h{Reward::Item(19), "recievedX10BoostItem1h"};

// clang-format off
constexpr std::array<Gift, DailyReward::kDays> kCalendar{
    kGems45,   kGems45,    kX2For10m, kGems45, kX2For30m,
    kChest1,   kGems20,    kTicket,   kGems60, kX5For30m,
    kChest2,   kX10For20m, kGems45,   kChest3, kGems20,
    kTicket,   kChest1,    kGems20,   kGems45, kGems60,
    kChest2,   kGems20,    kX2For1h,  kChest3, kTicket,
    kX10For1h, kGems45,    kChest1,   kGems60, kChest4};
// clang-format on

const char* FrameOf(const Reward& reward, bool isTaken, bool isToday) {
  // The order decides: a taken day looks taken whatever it paid, and a chest has its big frame
  // only while its day is still to come.
  if (isTaken) return "events/day-done";
  if (isToday) return "events/day-today";
  return reward.kind == Reward::kChest ? "events/day-big" : "events/day";
}

}  // namespace

void DailyReward::OpenDailyRewardClaimMask() {
  if (gvDailyClaimed) return;
  const auto& [reward, key] = kCalendar[gvDailyRewards];
  RerwardSprite->SetPicture(reward.Picture());
  rewardAmountText->Set("x" + std::to_string(reward.amount));
  rewardText->Set(Key(key));
  claimMask->Show();
}

void DailyReward::CollectDailyReward() {
  // Hidden ahead of the check, so the mask closes even if the reward was claimed already.
  claimMask->Hide();
  if (gvDailyClaimed) return;
  const Reward& reward = kCalendar[gvDailyRewards].reward;
  reward.Grant();
  DailyRewardClaimed();
}

void DailyReward::DailyRewardClaimed() {
  gvDailyClaimed = true;
  // Index 29 leads back to 0, which ShowCalendar tells from a fresh calendar by the claimed flag.
  gvDailyRewards = (gvDailyRewards + 1) % kDays;
  ShowCalendar();
  The<PlayerStats>()->SetDailyRewardState();
}

void DailyReward::ShowCalendar() {
  // A full calendar stays full for the rest of its last day.
  const int taken = gvDailyClaimed && gvDailyRewards == 0 ? kDays : gvDailyRewards;
  for (int day = 0; day < kDays; ++day) {
    const Reward& reward = kCalendar[day].reward;
    // At index 4 and unclaimed, days 0 to 3 are taken and 4 is today's. Once that is claimed the
    // index is 5, days 0 to 4 are taken and no tile is marked as today's.
    const bool isTaken = day < taken, isToday = day == taken && !gvDailyClaimed;
    const Tile& tile = dayObjects[day];
    tile.frame->SetPicture(FrameOf(reward, isTaken, isToday));
    tile.picture->SetPicture(reward.Picture());
    tile.picture->node().alpha = isTaken ? 0.45f : 1;
    tile.amount->Set(isTaken ? "" : reward.Caption());
    tile.takenMark->SetActive(isTaken);
    tile.todayMark->SetActive(isToday);
  }
  dailyRewardClaimBtn->interactable = !gvDailyClaimed;
  calendarHint->Set(Key(gvDailyClaimed ? "calendarTomorrow" : "calendarWaiting"));
}
