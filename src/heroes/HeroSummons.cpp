/*
 * Draws heroes by the odds of a tier, takes the payment and starts the show. A single summon is
 * only checked at first: ShowHero parks it in waitingDraw, and FinishDraw charges and grants it
 * after 3.1 seconds, or at once when ClearAreaFarms cuts the wait short. A summon of nine is
 * charged and granted before its show starts. Both go through NewHeroBought for each hero.
 */
#include <span>

#include "events/ProgressQuestManager.h"
#include "heroes/HeroFunctions.h"
#include "heroes/SummonShow.h"
#include "platform/Platform.h"
#include "state/PlayerStats.h"

namespace {

using State = GameState;
using Odds = std::array<int, 6>;  // In percent, by stars.

struct TierTerms {
  Odds odds;
  int gems, castleKeys, eventTickets;
};
// Indexed by Tier, so the order has to match that enum. Each row of odds must add up to 100, or
// DrawHero could run past its end.
constexpr TierTerms kTiers[] = {
    {{60, 40}, 0, 1, 5}, {{0, 0, 70, 20, 7, 3}, 100, 5, 10}, {{0, 0, 0, 0, 80, 20}, 500, 30, 30}};
constexpr Odds kAdRewardOdds{10, 10, 40, 30, 10};

int DrawHero(const Odds& odds) {
  // The first id of each star band; 41 closes the last.
  constexpr int kFirstIds[] = {1, 6, 11, 16, 23, 30, 41};
  int band = 0;
  // In the middle tier a roll of 85 passes 0, 0 and 70, leaves 15 and stops in the band of 20:
  // four stars, ids 16 to 22.
  for (int roll = Host().random.Range(0, 100); roll >= odds[band]; ++band) roll -= odds[band];
  return Host().random.Range(kFirstIds[band], kFirstIds[band + 1]);
}

int DrawFirstHero() { return std::array{6, 9, 10}[Host().random.Range(0, 3)]; }

void CountForQuests(HeroFunctions::Tier tier) {
  using Quests = ProgressQuestManager;
  // Whatever is not top counts as middle, so NewHeroBought keeps the low tier out.
  const bool isTop = tier == HeroFunctions::kTop;
  if (State::IsEventArea()) {
    ++Quests::gvEventProgressQuests[isTop ? EventQuestCounter::TopSummons : EventQuestCounter::MidSummons];
  } else if (isTop ? Quests::isBuyHeroQuest5to6StarActive : Quests::isBuyHeroQuest3to6StarActive) {
    ++Quests::gvProgressQuests[isTop ? QuestCounter::TopSummons : QuestCounter::MidSummons];
  }
  The<Quests>()->GetQuestStatus();
}

}  // namespace

void HeroFunctions::NewHero(Tier tier) {
  const bool isCovered = tier == kLow ? State::BySide(State::gvHeroTickets, State::gvFreeEventHeroes) >= 1
                                      : State::Gems() >= kTiers[tier].gems;
  if (isCovered && !show->IsRunning()) Run(ShowHero({tier, false}));
}

void HeroFunctions::DailyFreeHero() {
  if (show->IsRunning() || State::BySide(gvClaimedDailyHero, gvEventClaimedDailyHero)) return;
  playerStats->RvFinishEvent(State::IsEventArea() ? "daily_eventhero" : "daily_hero");
  Run(ShowHero({kMid, true}));
}

Routine HeroFunctions::ShowHero(Draw draw) {
  waitingDraw = draw;
  show->SpinUp();
  co_await Seconds{3.1f};
  FinishDraw();
}

// She is paid for and joins the roster in the moment of her reveal, so that quitting changes neither.
void HeroFunctions::FinishDraw() {
  if (!waitingDraw) return;
  // Emptied as it is read, so that one summon cannot be paid for or granted twice.
  const Draw draw = *std::exchange(waitingDraw, std::nullopt);
  if (draw.isFree) {
    State::BySide(gvClaimedDailyHero, gvEventClaimedDailyHero) = true;
    playerStats->dailyHeroBtn->Hide();
  } else if (draw.tier != kLow) {
    playerStats->AddSuperCash(-kTiers[draw.tier].gems);
  } else if (State::IsEventArea()) {
    --State::gvFreeEventHeroes;
    playerStats->UpdateBtnStateNewLowHero();
  } else {
    playerStats->AddHeroTickets(-1);
  }
  // In an event area NewHeroBought pays event points instead of keys, so the show gets 0.
  show->Reveal(NewHeroBought(draw.tier), State::IsEventArea() ? 0 : kTiers[draw.tier].castleKeys);
}

// All nine are paid in advance, so all nine are the player's before the first card turns.
void HeroFunctions::NewHerox9(Tier tier) {
  const int gems = 9 * kTiers[tier].gems;
  if (show->IsRunning() || (tier == kLow ? State::gvHeroTickets < 9 : State::Gems() < gems)) return;
  tier == kLow ? playerStats->AddHeroTickets(-9) : playerStats->AddSuperCash(-gems);
  std::array<int, 9> heroes;
  for (int& hero : heroes) hero = NewHeroBought(tier);
  show->RevealNine(heroes, State::IsEventArea() ? 0 : kTiers[tier].castleKeys);
}

// Draws a hero, adds her, and pays the tier's reward.
int HeroFunctions::NewHeroBought(Tier tier) {
  const int heroID = tier == kLow && !State::gvIsTutorialDone ? DrawFirstHero() : DrawHero(kTiers[tier].odds);
  GetPremiumHero(heroID);
  State::IsEventArea() ? playerStats->AddEventpoints(kTiers[tier].eventTickets)
                       : playerStats->AddCastleKeys(kTiers[tier].castleKeys);
  if (tier != kLow) CountForQuests(tier);
  playerStats->SetHeroBtnSighn();
  return heroID;
}

// Goes past NewHeroBought: no keys, no quest count and no bought count.
void HeroFunctions::GetAdRewardHero() { AppendHero(DrawHero(kAdRewardOdds), State::IsEventArea()); }
