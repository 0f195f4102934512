/*
 * Chooses a language, loads its file into a table and looks texts up there. One table is held at a
 * time, and changing the language replaces it.
 */
#include "platform/storage/Localization.h"

#include <algorithm>
#include <fstream>

#include "platform/storage/Preferences.h"

namespace {

constexpr const char* kChoiceKey = "locale";

}  // namespace

// Fills the first occurrence of each slot: "{0} of {1}" with "3" and "7" gives "3 of 7".
std::string FillSlots(std::string text, std::span<const std::string> values) {
  for (size_t index = 0; index < values.size(); ++index) {
    const std::string slot = "{" + std::to_string(index) + "}";
    if (const size_t at = text.find(slot); at != std::string::npos) text.replace(at, slot.size(), values[index]);
  }
  return text;
}

Localization::Localization(std::filesystem::path folder, Preferences& preferences, std::string_view systemLanguage)
    : folder_(std::move(folder)), preferences_(preferences) {
  // Without a stored choice GetInt gives 0, which is no language's number, so the system's
  // language decides, and failing that the first in the list.
  auto info = std::ranges::find(kLanguages, Language{preferences.GetInt(kChoiceKey)}, &LanguageInfo::language);
  if (info == kLanguages.end()) info = std::ranges::find(kLanguages, systemLanguage, &LanguageInfo::code);
  Use(info == kLanguages.end() ? kLanguages.front() : *info);
}

Localization::Table Localization::Read(const std::filesystem::path& file) {
  Table texts;
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    // The first " = " divides the line, so a text may contain another.
    const size_t equals = line.find(" = ");
    if (line.starts_with('#') || equals == std::string::npos) continue;
    std::string text = line.substr(equals + 3);
    for (size_t at; (at = text.find("\\n")) != std::string::npos;) text.replace(at, 2, 1, '\n');
    texts[line.substr(0, equals)] = std::move(text);
  }
  return texts;
}

// The language must be one of kLanguages, as the result of the search is used unchecked.
void Localization::SetLanguage(Language language) {
  preferences_.Set(kChoiceKey, static_cast<int>(language));
  Use(*std::ranges::find(kLanguages, language, &LanguageInfo::language));
}

void Localization::Use(const LanguageInfo& info) {
  language_ = info.language;
  texts_ = Read(folder_ / (std::string(info.code) + ".txt"));
}

// The pointer leads into the table and must not be kept across a change of language.
const std::string* Localization::Find(std::string_view key) const {
  const auto found = texts_.find(key);
  return found == texts_.end() ? nullptr : &found->second;
}
