#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Options.h"

enum class AdUnit { RewardedVideo, Interstitial, Offerwall, Banner };
enum class VideoEvent { RewardEarned, Closed, ShowFailed };

// Supplies the rewarded videos. A showing ends in ShowFailed or in Closed, and RewardEarned comes before Closed if it
// was watched to its end.
class VideoService {
 public:
  using Listener = std::function<void(VideoEvent)>;

  static constexpr int kSeconds = 5;

  virtual ~VideoService() = default;

  virtual void Initialise(const std::string& applicationKey, const std::vector<AdUnit>& units) = 0;
  virtual void Subscribe(Listener listener) = 0;  // Takes the place of the one before.
  virtual void SetPaused(bool isPaused) = 0;
  virtual bool IsAvailable() const = 0;
  virtual void Show() = 0;
  virtual void Poll() = 0;  // Called each frame.

  // For the screen that the video plays on.
  virtual float SecondsLeft() const = 0;
  virtual void Close() = 0;
};

// Our own, which keeps the time for a short that the game draws itself.
std::unique_ptr<VideoService> MakeHouseVideos(VideoSupply supply);
