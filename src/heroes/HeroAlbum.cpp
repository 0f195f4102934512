/*
 * Fills the album's pages and opens one hero in the large view, or hands the choice to training.
 * Which of the two applies is asked of TrainingsManager each time, by whether it is live, and is
 * not stored here. Paging goes on from actualHeroViewId, which ShowInView keeps.
 */
#include "heroes/HeroAlbum.h"

#include "heroes/HeroPortrait.h"
#include "heroes/HeroSummary.h"
#include "heroes/HeroTrainingTutorial.h"
#include "heroes/TrainingsManager.h"
#include "platform/Platform.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"

namespace {

bool IsKnown(int heroID) {
  // Ids start at 1, the list at 0.
  return GameState::BySide(GameState::gvUnlockedHeroes, GameState::gvUnlockedEventHeroes)[heroID - 1] != 0;
}

bool IsPicker() { return The<TrainingsManager>()->IsLive(); }

}  // namespace

void HeroAlbum::OnEnable() {
  int known = 0;
  for (int id = 1; id <= kHeroKinds; ++id) {
    const Entry& entry = entries[id - 1];
    known += IsKnown(id);
    entry.portrait->tint = IsKnown(id) ? Color{} : Color::Hex(0x262626);
    // As a picker it takes known heroes only; otherwise an unknown one can be opened too, as a
    // silhouette.
    entry.button->interactable = IsKnown(id) || !IsPicker();
    entry.stageBar->node().SetActive(IsKnown(id) && IsPicker());
    if (!IsPicker()) continue;
    const int copies = TrainingsManager::CopiesInInventory(id), needed = TrainingsManager::CopiesNeeded(id);
    entry.stageBar->SetValue(static_cast<float>(copies) / needed);
    entry.stageFill->SetPicture(copies >= needed ? "kit/bar-green" : "kit/bar-gold");
    entry.copies->Set(std::to_string(copies) + "/" + std::to_string(needed));
    ShowTrainingStage(*entry.stage, id);
  }
  HeroAlbumHeaderTxt->Set(IsPicker() ? Tr("albumPick") : Tr("albumKnown", {std::to_string(known)}));
}

void HeroAlbum::GetHeroViewId(int heroViewId) {
  if (IsPicker()) {
    The<TrainingsManager>()->SetHeroForTraining(heroViewId);
    // Set before hiding, since OnDisable reads and clears it.
    isPicked = true;
    node().Hide();
  } else {
    ShowInView(heroViewId);
    pager->Show();
  }
}

// Put away while it is the barrack's picker, it ends the training tutorial. A pick only turns its pages away.
void HeroAlbum::OnDisable() {
  if (!std::exchange(isPicked, false) && IsPicker()) HeroTrainingTutorial::PutAwayAlbum();
}

void HeroAlbum::OpenNewHeroCloseUp(int heroID) {
  ShowInView(heroID);
  pager->Hide();
}

void HeroAlbum::ShowNextHeroView() { ShowInView(actualHeroViewId % kHeroKinds + 1); }

// From hero 1 it goes to (1 + 38) % 40 + 1 = 40; adding 40 first keeps the dividend from going
// negative.
void HeroAlbum::ShowPreviousHeroView() { ShowInView((actualHeroViewId + kHeroKinds - 2) % kHeroKinds + 1); }

void HeroAlbum::ShowInView(int heroID) {
  HeroView->node().Show();
  HeroView->Show(actualHeroViewId = heroID, IsKnown(heroID));
}
