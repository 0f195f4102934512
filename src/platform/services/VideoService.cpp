/*
 * Times a rewarded video by counting polls. Show loads the counter, each unpaused Poll takes one
 * off, and the last one reports the reward and then the closing. Close ends the showing early,
 * without a reward.
 */
#include "platform/services/VideoService.h"

#include "platform/engine/Component.h"

namespace {

class HouseVideos : public VideoService {
 public:
  explicit HouseVideos(VideoSupply supply) : supply_(supply) {}

  void Initialise(const std::string&, const std::vector<AdUnit>& units) override {
    isSetUp_ = std::ranges::count(units, AdUnit::RewardedVideo) > 0;
  }
  void Subscribe(Listener listener) override { listener_ = std::move(listener); }
  void SetPaused(bool isPaused) override { isPaused_ = isPaused; }
  bool IsAvailable() const override { return isSetUp_ && supply_ != VideoSupply::None; }

  void Show() override {
    // IsAvailable asks only that the supply is not None, while this wants Ready, so callers must
    // be prepared for ShowFailed, which arrives before Show returns.
    if (supply_ != VideoSupply::Ready) return listener_(VideoEvent::ShowFailed);
    framesLeft_ = kSeconds * kFramesPerStep;
  }

  void Poll() override {
    if (framesLeft_ == 0 || isPaused_ || --framesLeft_ > 0) return;
    listener_(VideoEvent::RewardEarned);
    listener_(VideoEvent::Closed);
  }

  float SecondsLeft() const override { return static_cast<float>(framesLeft_) / kFramesPerStep; }

  void Close() override {
    // Cleared first, so that no later Poll can still pay out the reward.
    framesLeft_ = 0;
    listener_(VideoEvent::Closed);
  }

 private:
  const VideoSupply supply_;
  Listener listener_ = [](VideoEvent) {};
  int framesLeft_ = 0;
  bool isSetUp_ = false, isPaused_ = false;
};

}  // namespace

std::unique_ptr<VideoService> MakeHouseVideos(VideoSupply supply) { return std::make_unique<HouseVideos>(supply); }
