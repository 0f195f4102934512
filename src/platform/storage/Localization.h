#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <span>
#include <string>

class Preferences;

// The system's language numbers, which is how the choice is stored.
enum class Language {
  English = 10,
  German = 15,
  French = 14,
  Spanish = 34,
  Portuguese = 28,
  Italian = 21,
  Ukrainian = 38
};

struct LanguageInfo {
  Language language;
  const char* code;  // Names its file.
  const char* ownName;
};

inline constexpr std::array<LanguageInfo, 7> kLanguages{{{Language::English, "en", "English"},
                                                         {Language::German, "de", "Deutsch"},
                                                         {Language::French, "fr", "Français"},
                                                         {Language::Spanish, "es", "Español"},
                                                         {Language::Portuguese, "pt", "Português"},
                                                         {Language::Italian, "it", "Italiano"},
                                                         {Language::Ukrainian, "uk", "Українська"}}};

// The text with "{0}", "{1}" … replaced by the values.
std::string FillSlots(std::string text, std::span<const std::string> values);

// The texts of the player's language. A file has lines of `key = text`, with \n for a line break and # for a comment.
class Localization {
 public:
  using Table = std::map<std::string, std::string, std::less<>>;

  Localization(std::filesystem::path folder, Preferences& preferences, std::string_view systemLanguage);

  static Table Read(const std::filesystem::path& file);

  Language language() const { return language_; }
  void SetLanguage(Language language);
  const std::string* Find(std::string_view key) const;

 private:
  void Use(const LanguageInfo& info);

  std::filesystem::path folder_;
  Preferences& preferences_;
  Language language_;
  Table texts_;
};
