#pragma once

#include "platform/engine/Component.h"

class Slider;
class Text;

// Runs the start scene: consent, the silent login, and loading the game behind a progress bar.
class SceneLoader : public Component {
 public:
  static constexpr int kGameScene = 1;

  REF(Slider, progressBar);
  REF(Text, progressValue);
  REF(Text, version_number);
  REF(Text, readme_terms);
  REF(Node, UserDialog);

  void UserHasConsented();

 private:
  void OnCreate() override;
  void SiltentPlatformLogin();
  void SetLocalizedPrivacyReadmeText();
  Routine LoadAsynchronously(int sceneIndex);
  void ShowProgress(float progress);

  bool dialogShown = false, loading = false;
};
