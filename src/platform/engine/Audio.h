#pragma once

#include <string>
#include <string_view>

// Where sound comes out. Clips are named after their files; this base is the silence of a device without audio.
class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void Play(std::string_view /*clip*/, float /*volume*/) {}  // Restarts the clip if it is playing.
  virtual void PlayMusic(std::string_view /*clip*/) {}               // In a loop.
  virtual void SetMusicVolume(float /*volume*/) {}
};

// One clip and the volume at which it is played next.
struct AudioSource {
  std::string clip;
  float volume = 1;

  void Play() const;
};
