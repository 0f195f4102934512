/*
 * Brings the area on screen in line with the saved purchases. AddFarms runs the whole sequence:
 * the area's art, each bought cave from the top, the markers at the end of the shaft, the
 * interface, and last the idle cash. Pictures are named through area_look, which follows the
 * current area number, so that number must be set beforehand. The remaining methods page through
 * the statistics of the bought caves.
 */
#include "events/EventTimer.h"
#include "managers/HeroEffect.h"
#include "platform/Platform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pictures.h"
#include "production/AreaLook.h"
#include "production/FarmAttributes.h"
#include "production/FarmHeroDisplay.h"
#include "production/FarmList.h"
#include "production/SpawnEnemy.h"
#include "state/PlayerStats.h"

void PlayerStats::AddFarms() {
  ShowAreaArt();
  const int caves = CavesBought();
  for (int number = 1; number <= caves; ++number) {
    // Farm IDs count from 1, the array from 0.
    farmStoreArray[FarmIDOf(number) - 1] = 0;
    OpenCave(number);
  }
  ShowShaftEnd();
  ShowAreaInterface();
  GetFarmIdleCash();
}

void PlayerStats::ShowAreaArt() {
  // The elevator's heads differ in size, and each is placed so that its door is over the shaft.
  constexpr struct {
    Vec2 offset, scale;
  } kHeads[kMainAreas] = {{{0, 0}, {1, 1}},
                          {{5, 5}, {1.1f, 1.1f}},
                          {{85, -31}, {1.74f, 1.18f}},
                          {{51, -31}, {1.44f, 1.27f}},
                          {{80, -28}, {1.7f, 1.3f}}};
  // Areas beyond the main ones wrap round, so number kMainAreas + 1 has the head of area 1.
  const auto& head = kHeads[(gvAreaNumber - 1) % kMainAreas];
  // Added to the stored base position and not to the current one, so repeated calls do not add up.
  mainElvtrBase->node().position = elvtrBasePosition + head.offset;
  mainElvtrBase->node().scale = head.scale;
  mainElvtrBase->SetPicture(area_look::World("head"));
  mainBG->SetPicture(area_look::World("surface"));
  mainPath->SetPicture(area_look::World("shaft"));
  mainRock->SetPicture(area_look::World("rock"));
}

void PlayerStats::OpenCave(int number) {
  Node& cave = Cave(number);
  cave.Get<Image>().SetPicture(area_look::World("cave"));
  // The decor repeats every three caves: 2, 5 and 8 take cave-b, 3, 6 and 9 take cave-c.
  cave.Child(CaveChild::Decor)
      .Get<Image>()
      .SetPicture(number % 3 == 1 ? "" : area_look::World(number % 3 == 2 ? "cave-b" : "cave-c"));
  cave.Show();
  cave.Child(CaveChild::HeroStand).Get<HeroEffect>().CheckHeroSkill();

  const int monsters = MonstersPerCave();
  for (int spawn = 0; spawn < monsters; ++spawn) {
    // From four monsters up, all but the last have fixed kinds, which guarantees variety: four
    // give 1, 2, 3 and a random one. With fewer, each is random.
    const int kind = monsters >= 4 && spawn < monsters - 1 ? spawn + 1 : Host().random.Range(1, 5);
    cave.Child(CaveChild::Spawns).Child(spawn).Show().Get<SpawnEnemy>().AddNewMonster(kind);
    // This call counts kinds from 0 and spawns from 1, unlike the two uses above it.
    cave.Child(CaveChild::Attributes).Get<FarmAttributes>().NewEnemyIndex(kind - 1, spawn + 1);
  }
  cave.Get<FarmHeroDisplay>().FarmAdded();
}

// What marks the last cave, and what lies below it. The caves above keep what their purchases left them.
void PlayerStats::ShowShaftEnd() {
  const int caves = CavesBought();
  if (caves > 0) {
    Node& last = Cave(caves);
    // Before a gate the overlay always shows, but the end piece only if the area's demolished flag
    // is set or the lock number is just one past the last cave.
    if (IsBeforeGate(caves)) {
      last.Child(CaveChild::Overlay).Show();
      if (OfArea(gvDemolishedArray) || SetFarmLockNumber(false) - caves == 1) last.Child(CaveChild::End).Show();
    } else {
      last.Child(CaveChild::End).Show();
      // In area 1 a second or third cave that is the last and has no hero is covered as well.
      if (gvAreaNumber == 1 && (caves == 2 || caves == 3) && HeroIndexIn(FarmIDOf(caves)) == 0) {
        last.Child(CaveChild::Overlay).Show();
      }
    }
  }
  // The first gate stays until the 4th cave is bought, the second until the 9th, the third until
  // the 14th.
  for (int gate = 0; gate < kLockGates; ++gate) permanentFarmLock[gate]->SetActive(caves < 5 * gate + 4);
  farmList->SetNewObjectLocation();
}

void PlayerStats::ShowAreaInterface() {
  for (const Ref<Node>& object : mainAreaObjects) object->SetActive(!IsEventArea());
  for (const Ref<Node>& object : eventAreaObjects) object->SetActive(IsEventArea());
  for (const auto& [image, picture] : currencyImages) image->SetPicture(area_look::OfSide(picture));
  for (const Ref<Image>& image : returnAreaImages) {
    // The number is raised to at least 1, so that the name is that of a real area even before one
    // is recorded.
    image->SetPicture("icons/area-" + std::to_string(std::max(EventTimer::gvLastMainDungeon, 1)));
  }
  ShowEventButton();
}

// It comes with the fourth cave of area 1, and opens with the ninth.
void PlayerStats::ShowEventButton() {
  if (IsEventArea()) {
    MainEventButton->Hide();
  } else if (gvFarmNumberArray[0] >= 4) {
    // With fewer than four caves neither branch runs, and the button stays as it was.
    MainEventButton->Show();
    LockedEventBtn->SetActive(gvFarmNumberArray[0] < 9);
  }
}

void PlayerStats::ShowNextFarmStats() {
  // Wraps round: with five caves, 5 is followed by 1. With none this asks for cave 1, which
  // ShowFarmStats ignores.
  ShowFarmStats(gvCurrentFarmStatId < CavesBought() ? gvCurrentFarmStatId + 1 : 1);
}

void PlayerStats::ShowPreviousFarmStats() {
  ShowFarmStats(gvCurrentFarmStatId > 1 ? gvCurrentFarmStatId - 1 : CavesBought());
}

void PlayerStats::ShowFarmStats(int cave) {
  if (cave <= CavesBought() && cave >= 1)
    Cave(cave).Child(CaveChild::Attributes).Get<FarmAttributes>().ShowFarmStats(cave);
}
