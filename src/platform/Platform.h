#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/Options.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Random.h"
#include "platform/services/AttributionLog.h"

class AdNetwork;
class Backend;
class DataFolder;
class Device;
class Font;
class Localization;
class Pictures;
class Preferences;
class Stage;
class VideoService;

// All that the game takes from the world outside, for one run. The program or a test hands in what differs.
class Platform {
 public:
  // Throws std::runtime_error, with a line for the player, when the game cannot run as the options ask.
  Platform(Options options, const Clock& clock, uint64_t seed);
  ~Platform();

  static std::filesystem::path AssetFolder();

  // The canvas is 800 wide; a screen less than twice as high as wide shows it at 900 by 1600.
  Vec2 CanvasSize() const;
  // Delivers the services' answers, then plays one frame of the stage.
  void Frame();
  // The window was minimised or came back. The game plays on; this is for the services.
  void SetPaused(bool isPaused);
  // Reports a milestone for attribution; nothing comes back.
  void SendEvent(const std::string& name, const EventValues& values = {});

  const Options options;
  const Clock& clock;
  Random random;
  const std::unique_ptr<DataFolder> dataFolder;
  const std::unique_ptr<Device> device;
  const std::unique_ptr<Preferences> preferences;
  const std::unique_ptr<Localization> localization;
  const std::unique_ptr<Pictures> pictures;
  const std::unique_ptr<Font> font;
  std::unique_ptr<Backend> backend;
  std::unique_ptr<VideoService> videos;
  const std::unique_ptr<AdNetwork> adNetwork;
  const AttributionLog attribution;
  std::unique_ptr<Speaker> speaker = std::make_unique<Speaker>();
  std::unique_ptr<Stage> stage;

  std::function<void(const std::string& url)> openUrl = [](const std::string&) {};
  std::function<void(std::string_view name)> reportMissing = [](std::string_view) {};  // A text or a picture.
  std::function<void(const std::string& name, const std::map<std::string, std::string>& values)> reportEvent =
      [](const auto&, const auto&) {};  // An attribution event.
  std::function<void()> onButtonClick = [] {};
  bool quitRequested = false;
};

// The platform of the run under way.
Platform& Host();

int Now();  // A timeStamp: whole seconds since 1970 UTC.
inline DateTime LocalNow() { return ToLocalTime(Host().clock.Now()); }

// The text of a key in the player's language; empty for an unknown key.
const std::string& Tr(std::string_view key);
// The same, with "{0}", "{1}" … replaced by the values.
std::string Tr(std::string_view key, std::initializer_list<std::string> values);
