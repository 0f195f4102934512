#pragma once

#include "platform/Platform.h"
#include "platform/engine/Scene.h"
#include "platform/storage/Localization.h"

// The language buttons, which are its object's children in the order of kLanguages; a button's child 0 marks the
// choice.
class MenuManager : public Component {
 public:
  void SetLanguage(Language language) {
    Host().localization->SetLanguage(language);
    scene().AnnounceLanguage();
  }

 private:
  void OnEnable() override { OnLanguageChanged(); }
  void OnLanguageChanged() override {
    for (Node& button : node().Children()) {
      button.Child(0).SetActive(kLanguages[button.Index()].language == Host().localization->language());
    }
  }
};
