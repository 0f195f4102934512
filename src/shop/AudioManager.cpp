/*
 * Starts the music, hooks the click sound to the host's buttons and plays numbered clips, with
 * both volumes kept in GameState.
 */
#include "shop/AudioManager.h"

#include "platform/Platform.h"
#include "platform/engine/Fault.h"
#include "state/GameState.h"

void AudioManager::OnStart() {
  Host().speaker->SetMusicVolume(GameState::gvVolumeMusic);
  Host().speaker->PlayMusic("music");
  // The volume is read at each click, so a later change applies without setting this again.
  Host().onButtonClick = [] { AudioSource{"click", GameState::gvVolumeSounds}.Play(); };
}

void AudioManager::PlaySound(Sound sound) {
  const std::string clip = std::to_string(static_cast<int>(sound));
  if (sound < Sound::Gems || sound > Sound::WheelSpin) Fail("there is no sound " + clip);
  AudioSource{clip, GameState::gvVolumeSounds}.Play();
}

void AudioManager::ChangeMusicVolume(float volume) {
  Host().speaker->SetMusicVolume(GameState::gvVolumeMusic = volume);
}
