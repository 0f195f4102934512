#pragma once

#include <string>

#include "platform/Options.h"

// Android's secure settings. Away from Android a stand-in answers.
class SecureSettings {
 public:
  virtual ~SecureSettings() = default;
  virtual std::string GetString(std::string_view name) const = 0;
};

// What the game knows of the device that it runs on.
class Device : public SecureSettings {
 public:
  explicit Device(const Options& options);

  std::string GetString(std::string_view name) const override { return name == "android_id" ? uniqueIdentifier : ""; }

  // In effect the password of the player's account: never log it.
  std::string uniqueIdentifier;
  std::string language;  // As "de".
  std::string model, operatingSystem;
  char decimalSeparator = '.';
};

// The two letters of the language that the system speaks, as "de".
std::string SystemLanguage();

// The address of one of the maker's pages, such as "/tos.html".
std::string SiteUrl(std::string_view path);

inline constexpr std::string_view kVersion = "1.0.0";
