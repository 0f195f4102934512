/*
 * Fills the panel from the game state whenever it is enabled, so the bars start at the current
 * volumes, and opens the legal pages on the game's site.
 */
#include "shop/Settings.h"

#include "platform/Platform.h"
#include "platform/services/Device.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"

void Settings::OnEnable() {
  version_number->Set("Version: " + std::string(kVersion));
  soundbar->SetValue(GameState::gvVolumeSounds);
  musicbar->SetValue(GameState::gvVolumeMusic);
}

void Settings::SetSoundsVolume(float volume) { GameState::gvVolumeSounds = volume; }

void Settings::OpenPrivacyPolicy() { Host().openUrl(SiteUrl("/privacypolicy.html")); }

void Settings::OpenTermsAndConditions() { Host().openUrl(SiteUrl("/tos.html")); }
