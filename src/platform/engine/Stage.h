#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Scene.h"

// Holds the running scene and builds the next one over several frames.
class Stage {
 public:
  using BuildSteps = std::vector<Action>;
  using Recipe = std::function<BuildSteps(Scene&)>;

  // A load reports this progress once the scene is built; the rest is its activation.
  static constexpr float kBuilt = 0.9f;

  Stage(Vec2 canvasSize, std::vector<Recipe> recipes);

  Scene& scene() { return *current_; }
  void Load(int sceneIndex);
  void LoadAsynchronously(int sceneIndex);
  float LoadProgress() const;
  void Frame();

 private:
  void Activate();

  Vec2 canvasSize_;
  std::vector<Recipe> recipes_;
  std::unique_ptr<Scene> current_, next_;
  BuildSteps steps_;
  size_t stepsDone_ = 0;
};
