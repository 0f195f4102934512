/*
 * Draws the castle's rooms and the panel of one of them from the factors, the keys and the build
 * timers, and starts builds. ProveCastleRoom sets currentRow, and the redraw, the upgrade and the
 * video all act on that room. Starting a build fills the room's timer row and takes the keys, but
 * leaves the factor alone until CastleTimer completes the build.
 */
#include "progression/CastleManager.h"

#include "platform/Platform.h"
#include "platform/engine/Restartable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/CastleRooms.h"
#include "progression/CastleTimer.h"
#include "shop/AdPlacements.h"
#include "shop/AudioManager.h"
#include "state/Countdown.h"
#include "state/PlayerStats.h"

namespace {

const Restartable unsaved{CastleManager::gvCastleUpgrade};

CastleTimerRow& TimerOf(const CastleRoom& room) { return CastleTimer::gvCastleTimerArray[room.row]; }
// The target level decides, not the end time, so a build whose end has been set to 0 still counts
// as running until the factor catches up.
bool IsBuilding(const CastleRoom& room) { return TimerOf(room)[CastleTimerColumn::Level] > room.Factor(); }
std::string PictureOf(const CastleRoom& room) {
  return std::string("castle/") + room.key + (room.Factor() < 2 ? "-empty" : "");
}

std::string CountdownOf(const CastleRoom& room) {
  return Tr("timerReady") + " " + countdown::Short(std::max(TimerOf(room)[CastleTimerColumn::End] - Now(), 0));
}

}  // namespace

void CastleManager::CastleEnabled() {
  // CastleTimer calls this at every step, whether or not the castle is open.
  if (!IsLive()) return;
  txtCastleKeysAmount->Set(std::to_string(GameState::gvCastleKeys));
  for (const CastleRoom& room : kCastleRooms) ProveLockedRoomState(room);
  SetCastleRoom(kCastleRooms[currentRow]);
}

void CastleManager::ProveLockedRoomState(const CastleRoom& room) {
  const Slot& slot = slots[room.row];
  slot.picture->SetPicture(PictureOf(room));
  slot.level->Set(room.header + std::to_string(room.Factor() - 1));
  // A room that stands already tells of its next level while it is being built; its first build has only the
  // scaffold to show.
  slot.highlight->SetActive(room.IsAffordable() && (room.Factor() >= 2 || !IsBuilding(room)));
  slot.scaffold->SetActive(IsBuilding(room));
  slot.txtTimer->Set(CountdownOf(room));
}

void CastleManager::SetCastleRoom(const CastleRoom& room) {
  // The sign is dropped here and put back by the caller. With a step of -5 and factor 3, the room
  // now stands at "10%" and its next level is announced as " -15%".
  const auto percent = [&](int levels) { return std::to_string(levels * std::abs(room.step)) + "%"; };
  roomHeader->Set(room.header + std::to_string(room.Factor() - 1));
  currentRoomImg->SetPicture(PictureOf(room));
  txtRoomDetails->Set(Tr(room.detailsKey) + percent(room.Factor() - 1));
  txtNextRoomDetails->Set(room.IsFinished()
                              ? Tr(room.finishedKey)
                              : Tr("nextRoomState") + (room.step < 0 ? " -" : " +") + percent(room.Factor()));
  txtRoomCosts->Set(std::to_string(room.UpgradeCosts()));
  txtBuildTime->Set(Tr("castleBuildTime", {std::to_string(room.Factor())}));
  btnUpgradeRoom->node().SetActive(!room.IsFinished() && !IsBuilding(room));
  btnUpgradeRoom->interactable = room.IsAffordable();
  currentRoomTimerObj->SetActive(IsBuilding(room));
  txtCastleRoomTimer->Set(CountdownOf(room));
}

void CastleManager::ProveCastleRoom(int row) {
  SetCastleRoom(kCastleRooms[currentRow = row]);
  roomPanel->Show();
}

void CastleManager::ShowNextCastleRoom(bool next) {
  // Rooms follow one another by panelNr, not by row. Adding rooms - 1 steps back without going
  // below zero: from 0 it gives 12 % 13 = 12.
  const int rooms = kCastleRooms.size(), panelNr = (kCastleRooms[currentRow].panelNr + (next ? 1 : rooms - 1)) % rooms;
  ProveCastleRoom(std::ranges::find(kCastleRooms, panelNr, &CastleRoom::panelNr)->row);
}

void CastleManager::SelectRoomToUpgrade() {
  const CastleRoom& room = kCastleRooms[currentRow];
  if (!room.IsAffordable() || IsBuilding(room)) return;
  // A room at factor 3 builds for three hours towards factor 4. As the factor itself is unchanged,
  // UpgradeCosts below still gives the price of this build.
  TimerOf(room) = {Now() + room.Factor() * kHour, room.Factor() + 1};
  The<PlayerStats>()->AddCastleKeys(-room.UpgradeCosts());
  The<AudioManager>()->PlaySound(Sound::CaveBought);
}

void CastleManager::WatchCastleRoomAd() {
  // The end is 0 when no build waits, so there is then no time for a video to skip.
  if (TimerOf(kCastleRooms[currentRow])[CastleTimerColumn::End] > 0)
    The<PlayerStats>()->WatchAd(ad::kFirstCastleRoom + currentRow);
}
