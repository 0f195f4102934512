#pragma once

#include "platform/engine/Component.h"

enum class VideoEvent;

// Asks the video service for a video, and has the reward paid when it is earned.
class VideoScript : public Component {
 public:
  REF(Node, AdLoadingScreen);

  void ShowRewardedAdVideo(int adId);

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnVideoEvent(VideoEvent event);

  int currentAdId = 0;
};
