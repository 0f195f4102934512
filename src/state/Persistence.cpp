/*
 * Loads the game state when the scene starts and writes it back at every step. OnCreate picks the
 * local or the cloud record, applies it, and then sets the locks that depend on it. From then on
 * OnStep counts play time and saves through ManageDataSave, SaveGame and SaveOnDevice;
 * gvBackendDataSaved decides whether the same text is also handed on for upload. SaveAtClosing
 * takes the device part alone.
 */
#include "events/EventTimer.h"
#include "platform/Platform.h"
#include "platform/engine/Fault.h"
#include "platform/engine/Restartable.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ResetManager.h"
#include "shop/BundleTimer.h"
#include "state/BackendAuthentication.h"
#include "state/Formulas.h"
#include "state/PauseUpdateScript.h"
#include "state/PlayerStats.h"
#include "state/SaveData.h"

namespace {

using State = GameState;

// OnStep adds one second of play time per step, so an upload is asked for every three minutes
// played.
constexpr int kStepsBetweenUploads = 180;

const Restartable unsaved{State::gvBackendTime,       State::gvBackendSaveDataString,
                          State::gvBackendLogin,      State::gvBackendDataSaved,
                          State::gvCurrentFarmStatId, State::farmStoreArray,
                          State::gvIdleCash,          State::gvFarmIdleCash,
                          State::gvTransporterNumber, PauseUpdateScript::gvLoadingScreen};

// One that cannot be used is kept under a key of its own, where no save overwrites it.
std::optional<SaveData> LocalCopy(std::string& keptAs) {
  Preferences& preferences = *Host().preferences;
  if (!preferences.HasKey(SaveData::kPreferenceKey)) return {};
  const std::string text = preferences.GetString(SaveData::kPreferenceKey);
  std::optional<SaveData> record = SaveData::Parse(text);
  if (record) return record;

  std::string key = "GameDataUnreadable";
  // Looks for a free key, GameDataUnreadable, then GameDataUnreadable2 and so on, so that a text
  // kept earlier is not overwritten.
  for (int n = 2; preferences.HasKey(key); ++n) key = "GameDataUnreadable" + std::to_string(n);
  preferences.Set(key, text);
  Log("The save cannot be read and is kept under the key " + key);
  keptAs = DataFolder::ForThePlayer(preferences.file()) + " (" + key + ")";
  return {};
}

// The copy with more play time wins.
std::optional<SaveData> ChooseRecord(PlayerStats& stats) {
  std::optional<SaveData> local = LocalCopy(stats.unreadSaveKeptAs);
  const std::optional<std::string>& cloudText = State::gvBackendSaveDataString;
  // A missing local record counts as 0, and a tie stays local: with 500 on the device, the cloud
  // copy needs 501.
  if (!cloudText || State::gvBackendTime <= (local ? local->PlayTime() : 0)) return local;
  if (!local && cloudText->find("VolumeMusic") == std::string::npos) return {};
  std::optional<SaveData> cloud = SaveData::Parse(*cloudText);
  stats.cloudCopyTaken = cloud.has_value();
  return cloud;
}

// What the device said, and where.
std::string SaveFailure(const Preferences& preferences) {
  switch (preferences.failure()) {
    case Preferences::Failure::NoRoom:
      return Tr("saveFailedFull", {DataFolder::ForThePlayer(preferences.file().parent_path())});
    case Preferences::Failure::NotAllowed:
      return Tr("saveFailedForbidden", {DataFolder::ForThePlayer(preferences.file())});
    default: return Tr("saveFailed", {DataFolder::ForThePlayer(preferences.file())});
  }
}

void LoadData(PlayerStats& stats) {
  // Read first, so that a text LocalCopy sets aside later replaces this path.
  if (const std::string& aside = Host().preferences->keptAside().string(); !aside.empty()) {
    stats.unreadSaveKeptAs = DataFolder::ForThePlayer(aside);
  }
  if (const std::optional<SaveData> record = ChooseRecord(stats)) {
    record->Apply();
    RepairLoadedState(*record);
  } else {
    // No record means a new game, which starts with a day on the bundle timer and one chest.
    BundleTimer::gvNpBundleTimer = Now() + kDay;
    ++State::gvChestArray[0];
  }
}

}  // namespace

void PlayerStats::OnCreate() {
  // Has to come first: the checks below read the loaded state.
  LoadData(*this);
  if (gvResearchCosts <= 0) gvResearchCosts = Thousands(4, 5);
  // A start in an event area goes back to the last main area, with 1 as the lowest number.
  if (IsEventArea()) gvAreaNumber = std::max(EventTimer::gvLastMainDungeon, 1);
  elvtrBasePosition = mainElvtrBase->node().position;

  SetNoAdsState();
  CheckItemButtonInteractable();
  CheckCardButtonInteractable();
  ProveHeroTrainingUnlocked();
  SetCastleUnlocked();
  ProveCastleUnlocked();
  ProveLibraryUnlocked();
  ResetManager::gvIsResetTowerUnlocked = gvGoldCount >= ResetManager::kUnlockGold;  // The record does not carry it.
  ProveResetTowerUnlocked();
}

void PlayerStats::OnStep() {
  if (++gvPlayTimeSeconds % kStepsBetweenUploads == 0) gvBackendDataSaved = true;
  ManageDataSave();
}

void PlayerStats::ManageDataSave() {
  // Stamped before the write, so that the record carries it and the next absence is counted from
  // this save.
  OfArea(gvLastSavedDateTimesArray) = ToDateText(Host().clock.Now());
  SaveGame();
}

void PlayerStats::SaveAtClosing() {
  OfArea(gvLastSavedDateTimesArray) = ToDateText(Host().clock.Now());
  SaveOnDevice();
}

void PlayerStats::SaveGame() {
  const std::string_view text = SaveOnDevice();
  if (gvBackendDataSaved) backendAuthentication->UploadWhenAhead(text);
}

std::string_view PlayerStats::SaveOnDevice() {
  const std::string_view text = SaveData::Write();
  Preferences& preferences = *Host().preferences;
  preferences.Set(SaveData::kPreferenceKey, std::string(text));
  // A read-only file or a full disk must not lose the player's progress unseen: she is told until a save succeeds.
  const bool saved = preferences.Flush();
  // The message changes only on failure; the next save that works hides it with its parent node.
  if (!saved) saveFailed_text->Set(SaveFailure(preferences));
  saveFailed_text->node().Parent().SetActive(!saved);
  // Returned even when the device refused it, so SaveGame can still hand the progress on for
  // upload.
  return text;
}

void PlayerStats::QuitTheGame() { Host().quitRequested = true; }
