/*
 * Links the video service to the rewards: a request notes its adId, and the service's later event
 * either pays for it or hides the loading screen.
 */
#include "shop/VideoScript.h"

#include "platform/Platform.h"
#include "platform/services/VideoService.h"
#include "state/PlayerStats.h"

void VideoScript::OnEnable() {
  Host().videos->Initialise(Host().options.videoKey, {AdUnit::RewardedVideo});
  // The subscription may outlive this object, hence the check of the reference.
  Host().videos->Subscribe([self = Ref(*this)](VideoEvent event) {
    if (self) self->OnVideoEvent(event);
  });
}

void VideoScript::OnStart() {
  Host().videos->Initialise(Host().options.videoKey,
                            {AdUnit::RewardedVideo, AdUnit::Interstitial, AdUnit::Offerwall, AdUnit::Banner});
}

void VideoScript::ShowRewardedAdVideo(int adId) {
  currentAdId = adId;
  if (Host().videos->IsAvailable()) {
    Host().videos->Show();
  } else {
    AdLoadingScreen->Hide();
  }
}

void VideoScript::OnVideoEvent(VideoEvent event) {
  if (event == VideoEvent::RewardEarned) {
    // Clearing the id keeps a second event from paying the same reward again.
    The<PlayerStats>()->GetAdReward(std::exchange(currentAdId, 0));
  } else {
    AdLoadingScreen->Hide();
  }
}
