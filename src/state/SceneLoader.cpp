/*
 * Leads from the start scene to the game along one of two paths: a player who agreed earlier moves
 * on when the login answers, a newcomer on agreeing in the dialog. Both end in LoadAsynchronously,
 * which runs only once. A failed login does not hold the player back.
 */
#include "state/SceneLoader.h"

#include "platform/Platform.h"
#include "platform/engine/Fault.h"
#include "platform/engine/Stage.h"
#include "platform/services/Backend.h"
#include "platform/services/Device.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/BackendAuthentication.h"
#include "state/GameState.h"

namespace {

constexpr const char *kConsentKey = "userDialogShown", *kVersionKey = "newUIVersion";

// Sets both keys together, so the next start finds neither a reason to ask nor one to wipe.
void StoreConsent() {
  Host().preferences->Set(kVersionKey, "hasNewUIVersion");
  Host().preferences->Set(kConsentKey, "consentedDialog");
}

}  // namespace

void SceneLoader::OnCreate() {
  version_number->Set("Version: " + std::string(kVersion));
  ShowProgress(0);
  Preferences& preferences = *Host().preferences;
  // Read before the login starts, because its callback checks this flag, and before the wipe,
  // which removes the key.
  dialogShown = preferences.HasKey(kConsentKey);
  SiltentPlatformLogin();
  if (!dialogShown) {
    UserDialog->Show();
    SetLocalizedPrivacyReadmeText();
  } else if (!preferences.HasKey(kVersionKey)) {  // What an earlier version stored is wiped, once.
    // This deletes the consent too, so it has to be stored again right after.
    preferences.DeleteAll();
    StoreConsent();
  }
}

void SceneLoader::SiltentPlatformLogin() {
  const Device& device = *Host().device;
  const PlatformKind platform = Host().options.platform;
  const LoginKind kind = platform == PlatformKind::Android ? LoginKind::AndroidDevice
                         : platform == PlatformKind::Ios   ? LoginKind::IosDevice
                                                           : LoginKind::Custom;
  // For a newcomer the answer may come when this scene is gone.
  const auto load = [self = Ref<SceneLoader>(*this)] {
    // The reference is empty once the scene is gone. For a newcomer the flag stays false, so an
    // answer never skips the dialog.
    if (self && self->dialogShown) self->Run(self->LoadAsynchronously(kGameScene));
  };
  Host().backend->Login(
      kind, kind == LoginKind::AndroidDevice ? device.GetString("android_id") : device.uniqueIdentifier,
      [load] {
        BackendAuthentication::GetUserData();
        // Set only on success, while the game is loaded after an error as well.
        GameState::gvBackendLogin = true;
        load();
      },
      [load](const BackendError& error) {
        Log(error.report);
        load();
      },
      kind == LoginKind::Custom ? DeviceInfo{} : DeviceInfo{device.model, device.operatingSystem});  // Phones tell.
}

void SceneLoader::SetLocalizedPrivacyReadmeText() {
  readme_terms->Set(Tr("iAgree") + " <link=\"1\"><color=green>" + Tr("termsOfUse") + "<color=white></link> " +
                    Tr("andThe") + " <link=\"2\"><color=green> " + Tr("privacyPolicy") + "<color=white></link> " +
                    Tr("unreservedly"));
}

void SceneLoader::UserHasConsented() {
  // Stored before loading, since the scene and this object are then replaced.
  StoreConsent();
  UserDialog->Hide();
  Run(LoadAsynchronously(kGameScene));
}

Routine SceneLoader::LoadAsynchronously(int sceneIndex) {
  // A second call ends here, before it could start another load.
  if (std::exchange(loading, true)) co_return;
  progressBar->node().Show();
  co_await Seconds{2};  // For the cloud copy to arrive.
  Stage& stage = *Host().stage;
  stage.LoadAsynchronously(sceneIndex);
  while (true) {  // Until the new scene replaces this one.
    // Progress is measured against kBuilt, so the bar is full when that point is reached, and is
    // capped there.
    ShowProgress(std::min(stage.LoadProgress() / Stage::kBuilt, 1.f));
    co_await NextFrame{};
  }
}

void SceneLoader::ShowProgress(float progress) {
  progressBar->SetValue(progress);
  // The fraction runs from 0 to 1 and is rounded: 0.456 shows as 46%.
  progressValue->Set("Loading " + std::to_string(std::lround(progress * 100)) + "%");
}
