/*
 * Fetches the cloud copy into the game state and uploads the local save when its play time is
 * longer. The cloudCopy state links the two: an upload waits until a fetch has answered, since
 * before that gvBackendTime says nothing about the cloud.
 */
#include "state/BackendAuthentication.h"

#include <charconv>

#include "platform/Platform.h"
#include "platform/engine/Fault.h"
#include "platform/engine/Restartable.h"
#include "platform/services/Backend.h"
#include "state/GameState.h"
#include "state/SaveData.h"

namespace {

constexpr const char *kSaveKey = "SaveGame", *kPlayTimeKey = "TotalPlaytime";

enum class CloudCopy { Unknown, Asked, Known };
CloudCopy cloudCopy = CloudCopy::Unknown;
const Restartable unsaved{cloudCopy};

void TakeCloudCopy(const UserData& data) {
  Log("Got user data:");
  // Set before the checks, so an absent or unreadable copy also counts as answered and does not
  // hold uploads back.
  cloudCopy = CloudCopy::Known;
  if (!data.contains(kSaveKey)) return Log("No SaveGame");

  const std::string playTime = data.contains(kPlayTimeKey) ? data.at(kPlayTimeKey) : "";
  int seconds = 0;
  const auto [end, error] = std::from_chars(playTime.data(), playTime.data() + playTime.size(), seconds);
  // Digits must fill the whole text, so "120s" is refused, and the state below changes only when
  // time and save both pass.
  if (error != std::errc{} || *end != '\0' || !SaveData::Parse(data.at(kSaveKey))) {
    return Log("The cloud copy cannot be read");
  }
  GameState::gvBackendTime = seconds;
  GameState::gvBackendSaveDataString = data.at(kSaveKey);
}

}  // namespace

void BackendAuthentication::GetUserData() {
  // Asked keeps UploadWhenAhead from starting a second request while this one is open; a failure
  // returns to Unknown.
  cloudCopy = CloudCopy::Asked;
  Host().backend->GetUserData(TakeCloudCopy, [](const BackendError& error) {
    Log("Got error retrieving user data:");
    Log(error.report);
    cloudCopy = CloudCopy::Unknown;
    GameState::gvBackendDataSaved = false;  // Like a failed upload, it is left to the next one that falls due.
  });
}

void BackendAuthentication::UploadWhenAhead(std::string_view saveData) {
  if (cloudCopy == CloudCopy::Unknown) GetUserData();
  // A tie sends nothing: 500 seconds here against 500 in the cloud returns.
  if (cloudCopy != CloudCopy::Known || GameState::gvBackendTime >= GameState::gvPlayTimeSeconds) return;
  GameState::gvBackendDataSaved = false;
  SetUserData(saveData);
}

void BackendAuthentication::SetUserData(std::string_view saveData) {
  Host().backend->UpdateUserData(
      {{kSaveKey, std::string(saveData)}, {kPlayTimeKey, std::to_string(GameState::gvPlayTimeSeconds)}},
      [] { Log("Successfully updated user data"); },
      [](const BackendError& error) {
        Log("Got error setting user data:");
        Log(error.report);
      });
}

Routine BackendAuthentication::BackendSaveAfterPurchase() {
  co_await Seconds{2};
  // Marks an upload as due; it sends nothing itself.
  GameState::gvBackendDataSaved = true;
}
