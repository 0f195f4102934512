#pragma once

#include "platform/engine/Component.h"

class Slider;
class Text;

// The settings panel: the version, the two volumes and the links to the legal pages.
class Settings : public Component {
 public:
  REF(Text, version_number);
  REF(Slider, soundbar);
  REF(Slider, musicbar);

  static void SetSoundsVolume(float volume);
  static void OpenPrivacyPolicy();
  static void OpenTermsAndConditions();

 private:
  void OnEnable() override;
};
