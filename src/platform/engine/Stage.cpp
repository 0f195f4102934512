/*
 * Builds the next scene in steps beside the running one, then swaps them. Load does this at once,
 * while LoadAsynchronously leaves the steps to Frame. Frame also runs the current scene, so the
 * first scene must come from Load.
 */
#include "platform/engine/Stage.h"

namespace {

constexpr size_t kFramesToBuild = 6;

}  // namespace

Stage::Stage(Vec2 canvasSize, std::vector<Recipe> recipes) : canvasSize_(canvasSize), recipes_(std::move(recipes)) {}

void Stage::Load(int sceneIndex) {
  LoadAsynchronously(sceneIndex);
  for (const Action& step : steps_) step();
  Activate();
}

void Stage::LoadAsynchronously(int sceneIndex) {
  next_ = std::make_unique<Scene>(canvasSize_);
  steps_ = recipes_.at(sceneIndex)(*next_);
  stepsDone_ = 0;
}

float Stage::LoadProgress() const { return next_ ? kBuilt * stepsDone_ / steps_.size() : 1; }

void Stage::Frame() {
  if (next_ && stepsDone_ == steps_.size()) {
    Activate();
  } else if (next_) {
    // With 20 steps, 20 / 6 + 1 = 4 run a frame, and the swap comes in the sixth frame.
    const size_t end = std::min(stepsDone_ + steps_.size() / kFramesToBuild + 1, steps_.size());
    while (stepsDone_ < end) steps_[stepsDone_++]();
  }
  current_->Frame();
}

void Stage::Activate() {
  if (current_) current_->End();
  steps_.clear();
  current_ = std::move(next_);
  current_->Begin();
}
