/*
 * Runs the barrack screen, where copies of one hero are merged to raise her stage.
 * SetHeroForTraining draws everything about the chosen hero, both after a pick and after a merge.
 * MergeHeroes uses up free copies in the global hero array, raises the stage and then has the rest
 * of the game recount. Both report to the tutorial.
 */
#include "heroes/TrainingsManager.h"

#include "events/ProgressQuestManager.h"
#include "heroes/HeroFunctions.h"
#include "heroes/HeroTrainingTutorial.h"
#include "platform/engine/Node.h"
#include "platform/figures/Figure.h"
#include "platform/figures/Particles.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/AudioManager.h"
#include "state/GameState.h"

// A hero in a cave doesn't count, and neither does a merged one, whose id is 0.
int TrainingsManager::CopiesInInventory(int heroId) {
  return static_cast<int>(std::ranges::count_if(GameState::gvHeroArray, [=](const HeroRow& hero) {
    return hero[HeroColumn::Id] == heroId && hero[HeroColumn::FarmID] == 0;
  }));
}

void TrainingsManager::OnEnable() {
  SelectedHeroSlot->Hide();
  invitation->Show();
}

// The album that a hero was picked from goes with the barrack.
void TrainingsManager::OnDisable() {
  // The slot is active only once a hero was picked, so leaving without a pick doesn't end the
  // tutorial.
  if (SelectedHeroSlot->IsActive()) HeroTrainingTutorial::PutAwayAlbum();
}

void TrainingsManager::SetHeroForTraining(int heroId) {
  actualHeroId = heroId;
  // Stage 1 needs 3 copies, and from stage 8 on it stays at 10, the number of slots.
  const int copies = CopiesInInventory(heroId), needed = CopiesNeeded(heroId);
  invitation->Hide();
  SelectedHeroSlot->Show();
  ActiveHeroImage->SetRig("heroes/" + std::to_string(heroId));
  ActiveHeroImage->SetTrigger("Victory");
  txtHeroName->Set(HeroFunctions::gvHeroNamesList[heroId - 1]);
  txtStage->Set(std::to_string(gvHeroStageArray[heroId - 1]));
  txtHeroAmount->Set(std::to_string(copies) + " / " + std::to_string(needed));
  btnMerge->interactable = copies >= needed;
  ShowSlots(copies, needed);
  HeroTrainingTutorial::OpenTrainingTutorialStep4();
}

// As many as are needed, centred in one row or two.
void TrainingsManager::ShowSlots(int copies, int needed) {
  // The division rounds up: 7 copies make two rows with 4 abreast, so the second row holds 3.
  const int rows = needed > 5 ? 2 : 1, abreast = (needed + rows - 1) / rows;
  const float scale = needed == 3 ? 1.55f : needed == 4 ? 1.25f : 1;
  for (int slot = 0; slot < std::ssize(heroSlots); ++slot) {
    Image& face = *heroSlots[slot];
    Node& frame = face.node().Parent().SetActive(slot < needed);
    const int row = slot / abreast, inRow = std::min(abreast, needed - row * abreast);
    // Subtracting half the row's width centres it. With 7 copies the first row starts at -1.5 and
    // the second at -1, in units of 122 times the scale.
    frame.position = Vec2{slot % abreast - (inRow - 1) / 2.f, (rows - 1) / 2.f - row} * (122 * scale);
    frame.scale = {scale, scale};
    frame.Get<Image>().SetPicture(slot < copies ? "kit/slot-" + std::to_string(StarsOfHero(actualHeroId))
                                                : "kit/slot-empty");
    face.SetPicture("faces/" + std::to_string(actualHeroId));
    face.tint = slot < copies ? Color{} : Color::Hex(0x545252, 0.7f);
  }
}

// One of the copies stays, and so do those in caves; all start again at level 1.
void TrainingsManager::MergeHeroes() {
  // Read before the stage rises, since the need depends on it. If 3 are needed, 2 are consumed and
  // a third must be free to stay.
  int toConsume = CopiesNeeded(actualHeroId) - 1;
  if (CopiesInInventory(actualHeroId) <= toConsume) return;
  for (HeroRow& hero : GameState::gvHeroArray) {
    if (hero[HeroColumn::Id] != actualHeroId) continue;
    // The cave check comes first, so a placed hero never uses up part of the count.
    if (hero[HeroColumn::FarmID] == 0 && toConsume-- > 0) {
      // The row stays in the array with id 0, so the other rows keep their indices.
      hero[HeroColumn::Id] = 0;
    } else {
      hero[HeroColumn::Level] = 1;
    }
  }
  ++gvHeroStageArray[actualHeroId - 1];
  The<HeroFunctions>()->ResetNewHeroValues();
  The<HeroFunctions>()->ResortHeroArray();
  // Redraws with the new stage and its higher need, which may switch the merge button off.
  SetHeroForTraining(actualHeroId);
  mergeEffect->Play();
  The<AudioManager>()->PlaySound(Sound::Fanfare);
  HeroTrainingTutorial::OpenTrainingTutorialStep5();
  ++ProgressQuestManager::gvProgressQuests[QuestCounter::Trainings];
  The<ProgressQuestManager>()->GetQuestStatus();
}
