#pragma once

#include <string_view>

#include "platform/engine/Component.h"

struct Picture;

struct Burst {
  int count = 8;
  float seconds = 0.4f;
  float speed = 200;  // Units a second, for the fastest particle.
  float gravity = 0;
  float size = 20;
  float growth = -0.6f;  // The share of its size that a particle gains over its life.
  Color tint = {};
};

// A burst of small pictures that fly apart and fade. Their paths follow from the time alone, so it keeps no state.
class Particles : public Component {
 public:
  Particles(std::string_view picture, Burst burst);

  Burst burst;

  void Play();

 private:
  void Draw(Painter& painter, const Brush& brush) const override;

  const Picture* picture_;
  int64_t playedAt_ = -1;  // A frame.
};
