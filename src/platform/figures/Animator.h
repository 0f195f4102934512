#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

// How a part of a figure is moved from its place at rest.
struct Pose {
  enum Channel { X, Y, Turn, Widen, Heighten, Fade, kChannels };
  std::array<float, kChannels> values{};

  Transform About(Vec2 joint) const;
};

// One animation. The integer parameter "State" chooses the clip that runs; a trigger plays a clip once on top of it.
struct Clip {
  // Values spread evenly over the clip's length and eased between. The empty part is the whole figure.
  struct Track {
    std::string_view part;
    Pose::Channel channel;
    std::vector<float> values;
  };

  int state = -1;
  std::string_view trigger = {};
  float length = 1;
  bool loops = false;
  std::string_view speedParameter = {};
  std::string_view event = {};  // Raised at the share `eventAt` of the length.
  float eventAt = 1;
  std::vector<Track> tracks;
};

// Plays clips as its named parameters ask. Playing only counts time; poses are worked out when a figure is drawn.
class Animator : public Component {
 public:
  explicit Animator(const std::vector<Clip>& clips);

  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  // A trigger set while its clip plays waits for the end, and several that wait count as one.
  void SetTrigger(std::string_view name);
  void ResetTriggers();
  void On(std::string_view event, Action action) { listeners_.emplace_back(event, std::move(action)); }

  Pose PoseOf(std::string_view part) const;

 private:
  struct Playback {
    const Clip* clip;
    float share = 0, speed = 1;
    bool playing = false, waiting = false;
  };

  void OnAnimate() override;
  void Advance(Playback& playback);

  std::vector<Playback> playbacks_;
  std::vector<std::pair<std::string_view, Action>> listeners_;
};
