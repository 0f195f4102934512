/*
 * Plays short clips and looping music through SDL_mixer, loading a clip when it is first played
 * and keeping it until the speaker goes. Without an audio device the caller gets a plain Speaker
 * instead.
 */
#include "platform/sdl/SdlSpeaker.h"

#include <SDL_mixer.h>

#include <map>

#include "platform/engine/Fault.h"
#include "platform/sdl/Sdl.h"

namespace {

// Each clip has a channel of its own.
class SdlSpeaker : public Speaker {
 public:
  explicit SdlSpeaker(std::filesystem::path folder) : folder_(std::move(folder)) {}
  ~SdlSpeaker() override {
    // Chunks and music must be freed while the mixer is still open; left to the members' own
    // destructors, they would go after it closed.
    clips_.clear();
    music_.reset();
    Mix_CloseAudio();
  }

  void Play(std::string_view name, float volume) override {
    const auto [place, isNew] = clips_.try_emplace(std::string(name));
    Clip& clip = place->second;
    if (isNew) {
      clip.sound.reset(Mix_LoadWAV(FileOf(name).c_str()));
      // One channel per clip held: the first gets channel 0, the second grows the count to 2 and
      // gets channel 1. Playing a clip again therefore cuts off only its own earlier sound.
      clip.channel = Mix_AllocateChannels(static_cast<int>(clips_.size())) - 1;
    }
    Mix_Volume(clip.channel, Level(volume));
    Mix_PlayChannel(clip.channel, clip.sound.get(), 0);
  }
  void PlayMusic(std::string_view name) override {
    music_.reset(Mix_LoadMUS(FileOf(name).c_str()));
    Mix_PlayMusic(music_.get(), -1);
  }
  void SetMusicVolume(float volume) override { Mix_VolumeMusic(Level(volume)); }

 private:
  struct Clip {
    SdlPointer<Mix_Chunk, Mix_FreeChunk> sound;
    int channel = 0;
  };

  static int Level(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }
  std::filesystem::path FileOf(std::string_view name) const { return folder_ / (std::string(name) + ".wav"); }

  std::filesystem::path folder_;
  std::map<std::string, Clip> clips_;
  SdlPointer<Mix_Music, Mix_FreeMusic> music_;
};

}  // namespace

std::unique_ptr<Speaker> OpenSpeaker(const std::filesystem::path& folder) {
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) == 0) return std::make_unique<SdlSpeaker>(folder);
  Log("There is no audio device; the game plays silently.");
  return std::make_unique<Speaker>();
}
