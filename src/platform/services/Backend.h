#pragma once

#include <functional>
#include <map>
#include <string>

// A player's texts on the backend, by key.
using UserData = std::map<std::string, std::string>;

// Why a request failed, in words fit for the log: it never holds the device's identifier or a token.
struct BackendError {
  std::string report;
};

enum class LoginKind { AndroidDevice, IosDevice, Custom };

// What a phone's login tells about it, kept with the account. Neither is secret.
struct DeviceInfo {
  std::string model, operatingSystem;
  bool IsEmpty() const { return model.empty() && operatingSystem.empty(); }
};

// What a device's account is kept under: the same identifier from two kinds of device is two players.
inline std::string AccountName(LoginKind kind, const std::string& id) {
  return (kind == LoginKind::AndroidDevice ? "android:" : kind == LoginKind::IosDevice ? "ios:" : "custom:") + id;
}

// Keeps each player's cloud copy. A request returns at once and ends, within five seconds, in exactly one of its two
// callbacks, called from Poll. Destroying the backend drops the answers that are still due.
class Backend {
 public:
  using Done = std::function<void()>;
  using Failed = std::function<void(const BackendError&)>;

  virtual ~Backend() = default;

  // Finds or creates the device's account, and notes what `device` tells of it unless that is empty. The identifier
  // is in effect its password. If this fails, later requests still try to reach that account.
  virtual void Login(LoginKind kind, const std::string& id, Done done, Failed failed,
                     const DeviceInfo& device = {}) = 0;
  virtual void GetUserData(std::function<void(const UserData&)> done, Failed failed) = 0;
  // Writes all the given keys or none, and leaves the other keys as they are.
  virtual void UpdateUserData(const UserData& data, Done done, Failed failed) = 0;
  // Reports a milestone for attribution; fire and forget.
  virtual void RecordEvent(const std::string& /*name*/, const UserData& /*values*/) {}

  // Called each frame: delivers the answers that have arrived, and never blocks.
  virtual void Poll() = 0;
  // Whether a request is under way.
  virtual bool Busy() const = 0;
};
