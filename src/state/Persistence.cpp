#include "events/EventTimer.h"
#include "platform/Platform.h"
#include "platform/engine/Fault.h"
#include "platform/engine/Restartable.h"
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

constexpr int kStepsBetweenUploads = 180;

const Restartable unsaved{State::gvBackendTime,       State::gvBackendSaveDataString,
                          State::gvBackendLogin,      State::gvBackendDataSaved,
                          State::gvCurrentFarmStatId, State::farmStoreArray,
                          State::gvIdleCash,          State::gvFarmIdleCash,
                          State::gvTransporterNumber, PauseUpdateScript::gvLoadingScreen};

// One that cannot be used is kept under a key of its own, where no save overwrites it.
std::optional<SaveData> LocalCopy() {
  Preferences& preferences = *Host().preferences;
  if (!preferences.HasKey(SaveData::kPreferenceKey)) return {};
  const std::string text = preferences.GetString(SaveData::kPreferenceKey);
  std::optional<SaveData> record = SaveData::Parse(text);
  if (record) return record;

  std::string key = "GameDataUnreadable";
  for (int n = 2; preferences.HasKey(key); ++n) key = "GameDataUnreadable" + std::to_string(n);
  preferences.Set(key, text);
  Log("The save cannot be read and is kept under the key " + key);
  return {};
}

// The copy with more play time wins.
std::optional<SaveData> ChooseRecord() {
  std::optional<SaveData> local = LocalCopy();
  const std::optional<std::string>& cloudText = State::gvBackendSaveDataString;
  if (!cloudText || State::gvBackendTime <= (local ? local->PlayTime() : 0)) return local;
  if (!local && cloudText->find("VolumeMusic") == std::string::npos) return {};
  return SaveData::Parse(*cloudText);
}

void LoadData() {
  if (const std::optional<SaveData> record = ChooseRecord()) {
    record->Apply();
    RepairLoadedState(*record);
  } else {
    BundleTimer::gvNpBundleTimer = Now() + kDay;
    ++State::gvChestArray[0];
  }
}

}  // namespace

void PlayerStats::OnCreate() {
  LoadData();
  if (gvResearchCosts <= 0) gvResearchCosts = Thousands(4, 5);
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
  Host().preferences->Set(SaveData::kPreferenceKey, std::string(text));
  // A read-only file or a full disk must not lose the player's progress unseen: she is told until a save succeeds.
  saveFailed_text->node().Parent().SetActive(!Host().preferences->Flush());
  return text;
}

void PlayerStats::QuitTheGame() { Host().quitRequested = true; }
