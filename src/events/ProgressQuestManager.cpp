/*
 * Walks the player along two fixed quest chains, main and event, and draws the current quest on a
 * panel. A chain's position is its Quest counter, from which the Set methods look up the quest and
 * raise its goal's flag. GetQuestStatus measures the goal and redraws what changed; ClaimReward
 * moves the chain on, pays and refreshes again. The flags must be current before a chain advances,
 * because the advance reads them to choose which counters to zero.
 */
#include "events/ProgressQuestManager.h"

#include "events/Quests.h"
#include "platform/engine/Node.h"
#include "platform/engine/Restartable.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/ItemBonus.h"
#include "state/GameState.h"

namespace {

using Manager = ProgressQuestManager;

// These flags can be derived again from the two quest numbers, so they hold no progress of their
// own.
const Restartable unsaved{
    Manager::isBuyHeroQuest3to6StarActive,  Manager::isBuyHeroQuest5to6StarActive, Manager::isSkillQuestActive,
    Manager::isBoostItemQuestActive,        Manager::isInstantItemQuestActive,     Manager::isChestOpened,
    Manager::isBuyResearchPointQuestActive, Manager::isTrainHeroQuestActive,       Manager::isCastleQuestActive,
    Manager::isResearchQuestActive,         Manager::isWheelOfFortuneQuestActive};

// Passes null through at a chain's end, and raises nothing for goals without a flag, such as
// levels.
const Quest* Activate(const Quest* quest) {
  if (quest && quest->goal.flag) *quest->goal.flag = true;
  return quest;
}

// A counter that runs all the time is kept for the quest that asks for it.
void AdvanceMainChain() {
  using enum QuestCounter;
  auto& counters = Manager::gvProgressQuests;
  for (const QuestCounter counter : {MidSummons, TopSummons, Chests, BoostItems, InstantItems, CastleBuilds, Skills}) {
    counters[counter] = 0;
  }
  // A flag still belongs to the quest just finished, so trainings done ahead of their quest
  // survive the other quests' claims.
  if (Manager::isBuyResearchPointQuestActive) counters[ResearchPoints] = 0;
  if (Manager::isTrainHeroQuestActive) counters[Trainings] = 0;
  if (Manager::isResearchQuestActive) counters[Researches] = 0;
  ++counters[Quest];
}

void AdvanceEventChain() {
  using enum EventQuestCounter;
  auto& counters = Manager::gvEventProgressQuests;
  counters[Skills] = 0;
  if (Manager::isBuyHeroQuest3to6StarActive) counters[MidSummons] = 0;
  if (Manager::isBuyHeroQuest5to6StarActive) counters[TopSummons] = 0;
  if (Manager::isWheelOfFortuneQuestActive) counters[Spins] = 0;
  ++counters[Quest];
}

}  // namespace

// Runs during an event too, so all flags but the wheel's start from false before one main goal is
// raised.
const Quest* ProgressQuestManager::SetProgressQuest() {
  isBuyHeroQuest3to6StarActive = isBuyHeroQuest5to6StarActive = isSkillQuestActive = false;
  isChestOpened = isBoostItemQuestActive = isInstantItemQuestActive = isCastleQuestActive = false;
  isBuyResearchPointQuestActive = isTrainHeroQuestActive = isResearchQuestActive = false;
  return Activate(MainQuest(gvProgressQuests[QuestCounter::Quest]));
}

// The main chain's other flags stay, so that its chests, items and castle rooms count during an event too.
const Quest* ProgressQuestManager::SetEventQuest() {
  isBuyHeroQuest3to6StarActive = isBuyHeroQuest5to6StarActive = isSkillQuestActive = false;
  isWheelOfFortuneQuestActive = false;
  return Activate(EventQuest(gvEventProgressQuests[EventQuestCounter::Quest]));
}

void ProgressQuestManager::GetQuestStatus() {
  const Quest* quest = GameState::gvIsTutorialDone ? SetProgressQuest() : nullptr;
  if (GameState::IsEventArea()) quest = SetEventQuest();
  // Capped at the target: with 5000 gold for a 3000 quest the value stays 3000, and further gold
  // causes no redraw.
  const double value = quest ? std::min(quest->goal.Value(), quest->target) : 0;
  if (quest == quest_ && value == value_) return;

  // ShowQuest reads quest_, so the exchange must store the new quest first.
  if (std::exchange(quest_, quest) != quest) ShowQuest();
  value_ = value;
  isProgressQuestDone = quest && value >= quest->target;
  ShowProgress();
}

void ProgressQuestManager::ClaimReward() {
  GetQuestStatus();
  if (!isProgressQuestDone) return;
  GameState::IsEventArea() ? AdvanceEventChain() : AdvanceMainChain();
  // The chain has already moved on, so a refresh during the payment can't offer this quest again.
  // quest_ still points at the claimed one.
  quest_->reward.Grant();
  GetQuestStatus();
}

// GetQuestStatus would return early here, since neither quest nor value has changed.
void ProgressQuestManager::OnLanguageChanged() { ShowQuest(); }

void ProgressQuestManager::ShowQuest() {
  txtQuestDescription->Set(quest_ ? quest_->Description() : Key("theEnd"));
  // An empty optional equals no kind, so at the chain's end both special pictures go off and the
  // trophy shows.
  const std::optional<Reward::Kind> kind = quest_ ? std::optional(quest_->reward.kind) : std::nullopt;
  gemsRewardImage->SetActive(kind == Reward::kGems);
  ticketsRewardImage->SetActive(kind == Reward::kEventTickets);
  rewardImage->node().SetActive(!gemsRewardImage->IsActive() && !ticketsRewardImage->IsActive());
  rewardImage->SetPicture(quest_ ? quest_->reward.Picture() : "icons/trophy");
  // One label at most is filled below, so the previous quest's caption has to go from all three.
  for (Text* label : {&*txtBonusAmount, &*txtBonusAmountGems, &*txtEventBonusAmount}) label->Set("");
  if (!quest_) return;
  const Reward& reward = quest_->reward;
  // Instant gold and a chest are known by their pictures alone.
  const bool isCaptioned =
      reward.kind != Reward::kChest &&
      !(reward.kind == Reward::kItem && ItemBonus::kItems[reward.which][ItemColumn::Kind] == kInstantGold);
  GameState::BySide(reward.kind == Reward::kGems ? txtBonusAmountGems : txtBonusAmount, txtEventBonusAmount)
      ->Set(isCaptioned ? reward.Caption() : "");
}

void ProgressQuestManager::ShowProgress() {
  // A quest with target 1 has no bar, as it could show nothing between empty and done.
  const bool hasBar = quest_ && quest_->target > 1 && !isProgressQuestDone;
  btnClaim->SetActive(isProgressQuestDone);
  loadingBar->node().SetActive(hasBar);
  // With nothing below it, the description has the panel's whole height.
  Node& description = txtQuestDescription->node();
  const bool isAlone = !hasBar && !isProgressQuestDone;
  description.position.y = isAlone ? 2 : 17;
  description.size.y = isAlone ? 74 : 48;
  if (!hasBar) return;
  // The cap in GetQuestStatus keeps this from passing 1; 1500 of 3000 gold gives 0.5.
  loadingBar->SetValue(static_cast<float>(value_ / quest_->target));
  txtAmount->Set(quest_->goal.Format(value_) + " / " + quest_->goal.Format(quest_->target));
}
