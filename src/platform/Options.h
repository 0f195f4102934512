#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/Geometry.h"

enum class PlatformKind { Desktop, Android, Ios };
enum class VideoSupply { Ready, None, Fail };

// The settings of one run, as the command line gives them.
struct Options {
  std::filesystem::path data;
  int screenWidth = 900, screenHeight = 1600;
  PlatformKind platform = PlatformKind::Desktop;
  std::string backend = "embedded";  // Or "off", or a server's address.
  std::string deviceId;              // Empty: this device's own.
  VideoSupply videos = VideoSupply::Ready;
  std::string videoKey = "a4c7e03bf";  // The application key that the video service knows the game by.
  std::string site;                    // Where the two legal pages lie. Empty: the copies that come with the game.

  Vec2 ScreenSize() const { return Vec2(screenWidth, screenHeight); }
};

// An option of one program alone, which takes a value.
struct ExtraOption {
  const char* name;
  const char* help;
  std::string& value;
};

// Nothing when the help was asked for and has been printed. Throws std::runtime_error on a wrong option.
std::optional<Options> ParseOptions(int argc, char** argv, std::initializer_list<ExtraOption> extras = {});
