/*
 * Sells levels of the research books for research points and shows the state of every book.
 * Research checks the book, takes the price, raises the level, then has the quests and bonuses
 * brought up to date and redraws all books, since one new level can open the next book and fewer
 * points can close others. Book numbers start at 1, array places at 0.
 */
#include "progression/ResearchManager.h"

#include "events/ProgressQuestManager.h"
#include "platform/Platform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/BuyResearchPoints.h"
#include "shop/AudioManager.h"
#include "state/Formulas.h"
#include "state/PlayerStats.h"

namespace {

int& LevelOf(int book) { return GameState::gvResearchArray[book - 1]; }
// The first book has none before it and is never locked.
bool IsLocked(int book) { return book > 1 && LevelOf(book - 1) < 1; }
bool HasNextLevel(int book) { return !IsLocked(book) && LevelOf(book) < ResearchManager::kHighestLevel; }
int PriceOf(int book) { return ResearchManager::CalculateResearchCosts(LevelOf(book)); }

std::string StatKey(int book) {
  constexpr const char* kOfOneArea[] = {"elevatorLoadingSpeedArea", "transporterLoadingSpeedArea", "dungeonRewardArea"};
  // Book 6 leaves 2, the transporter, and 6 / 4 + 1 makes it area 2. Each fourth book is about
  // hero damage and names no area.
  return book % 4 == 0 ? "heroDamage" : kOfOneArea[book % 4 - 1] + std::to_string(book / 4 + 1);
}

std::string Bonus(int level) { return " +" + std::to_string(Formulas::CalculateResearchProportionValue(level)) + "%"; }

}  // namespace

void ResearchManager::Research(int book) {
  if (!HasNextLevel(book) || GameState::gvResearchPoints < PriceOf(book)) return;
  // The points go before the level rises, because the price follows the level: the first level
  // costs 10, but after the increment PriceOf would say 2.
  GameState::gvResearchPoints -= PriceOf(book);
  ++LevelOf(book);
  ++ProgressQuestManager::gvProgressQuests[QuestCounter::Researches];
  The<ProgressQuestManager>()->GetQuestStatus();
  The<PlayerStats>()->ApplyNewBonuses();
  The<AudioManager>()->PlaySound(Sound::LevelUp);
  ProveResearchBooks();
}

void ResearchManager::ProveResearchBooks() {
  The<BuyResearchPoints>()->SetBuyButtonsInteractable();
  for (int book = 1; book <= kBooks; ++book) SetResearchBook(book);
}

void ResearchManager::SetResearchBook(int book) {
  const int i = book - 1, level = LevelOf(book);
  txtResearchLvlBook[i]->Set(Tr("researchBook" + std::to_string(book)) + " " + std::to_string(level));
  txtResearchStatBook[i]->Set(Tr(StatKey(book)) + Bonus(level));
  txtNextResearchStatBook[i]->Set(level < kHighestLevel ? Tr("nextRoomState") + Bonus(level + 1) : "");
  txtResearchPointsBook[i]->Set(std::to_string(PriceOf(book)));
  btnCollectBook[i]->node().SetActive(HasNextLevel(book));
  // Only the points matter here, as the line above hides the button of a locked or finished book.
  btnCollectBook[i]->interactable = GameState::gvResearchPoints >= PriceOf(book);
  AchievedImgBook[i]->SetActive(!IsLocked(book) && level >= kHighestLevel);
  TxtLockedBook[i]->SetActive(IsLocked(book));
  cover[i]->grey = IsLocked(book);
}
