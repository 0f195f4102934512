/*
 * Checks the language files against the English table, the source code and the font. One test goes
 * through each language for missing, repeated, untranslated or undrawable texts; another searches
 * the joined text of the source folder for the keys, and the table for the keys that the code
 * names. The last compares letters from one font that is used again with those of a font opened
 * afresh.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "platform/storage/Localization.h"
#include "platform/ui/Font.h"
#include "support/Game.h"

namespace {

const std::filesystem::path kSource = UNDERHOARD_SOURCE_DIR;

std::filesystem::path FileOf(const LanguageInfo& info) {
  return kSource / "assets/lang" / (std::string(info.code) + ".txt");
}

std::string AllCode() {
  std::ostringstream code;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource / "src")) {
    if (entry.is_regular_file()) code << std::ifstream(entry.path()).rdbuf();
  }
  return code.str();
}

int Slots(const std::string& text) { return static_cast<int>(std::ranges::count(text, '{')); }

TEST(Texts, EveryLanguageHasEveryKeyOnceInItsOwnWords) {
  const Localization::Table english = Localization::Read(FileOf(kLanguages[0]));
  const std::unique_ptr<Font> font = OpenFont(Platform::AssetFolder() / "font.ttf");
  for (const LanguageInfo& info : kLanguages) {
    SCOPED_TRACE(info.code);
    std::set<std::string> defined;
    // Read line by line as well, since a key defined twice leaves no trace in a table that holds
    // one text for each.
    std::ifstream lines(FileOf(info));
    for (std::string line; std::getline(lines, line);) {
      if (line.empty() || line.starts_with('#')) continue;
      const std::string key = line.substr(0, line.find(" = "));
      EXPECT_TRUE(english.contains(key) && defined.insert(key).second) << key << " is unknown or defined twice";
    }
    Localization::Table texts = Localization::Read(FileOf(info));
    for (const auto& [key, original] : english) {
      // A missing key gives an empty text here, which the next check reports.
      const std::string& text = texts[key];
      EXPECT_NE(text, "") << key;
      EXPECT_EQ(Slots(text), Slots(original)) << key;
      // A word or two may be the same in another Latin language; a sentence is not, and nothing is in Cyrillic.
      const int letters =
          static_cast<int>(std::ranges::count_if(original, [](unsigned char c) { return std::islower(c); }));
      // "Level" has 4 lower-case letters, so it has to differ in Ukrainian, where the limit is 1,
      // but may stay the same in German, where it is 14.
      if (info.language != Language::English && letters > (info.language == Language::Ukrainian ? 1 : 14)) {
        EXPECT_NE(text, original) << key;
      }
      for (std::string_view rest = text; !rest.empty();) {
        const char32_t letter = TakeLetter(rest);
        EXPECT_TRUE(letter == '\n' || font->Has(letter)) << key << " needs letter " << static_cast<int>(letter);
      }
    }
  }
}

TEST(Texts, TheCodeAndTheTableNameTheSameKeys) {
  const Localization::Table english = Localization::Read(FileOf(kLanguages[0]));
  const std::string code = AllCode();
  const auto isQuoted = [&](const std::string& word) { return code.find('"' + word + '"') != std::string::npos; };
  for (const auto& [key, text] : english) {
    // A family of keys is named by its stem, and a number or a quoted name follows.
    bool used = isQuoted(key);
    // A stem has at least 4 letters. "level12" would count as used if the code quotes "level", as
    // a digit follows, and "heroFire" if it quotes both "hero" and "Fire".
    for (size_t stem = 4; stem < key.size() && !used; ++stem) {
      used = isQuoted(key.substr(0, stem)) && (std::isdigit(key[stem]) || isQuoted(key.substr(stem)));
    }
    EXPECT_TRUE(used) << key << " is unused";
  }
  // The space or bracket in front keeps out longer names that end in Tr or Key.
  for (const std::string call : {" Tr(\"", "(Tr(\"", " Key(\"", "(Key(\""}) {
    for (size_t at = 0; (at = code.find(call, at)) != std::string::npos;) {
      at += call.size();
      const size_t end = code.find('"', at);
      const std::string key = code.substr(at, end - at);
      // A literal followed by a plus is only the stem of a key that is finished at run time, so it
      // need not be in the table.
      EXPECT_TRUE(english.contains(key) || code.compare(end, 3, "\" +") == 0) << key << " is missing";
    }
  }
}

// A letter is made the same whatever letters, of whatever size and outline, the font made before it.
TEST(Texts, ALetterIsMadeTheSameAfterAnyOther) {
  const std::filesystem::path file = Platform::AssetFolder() / "font.ttf";
  const struct {
    char32_t letter;
    int size, outline;
  } letters[] = {{U'W', 36, 3}, {U'g', 36, 3}, {U'W', 28, 0}, {U'\u0416', 28, 0}, {U'W', 36, 0}, {U'g', 36, 3}};
  const std::unique_ptr<Font> font = OpenFont(file);
  for (const auto& [letter, size, outline] : letters) {
    const Font::Glyph made = font->Render(letter, size, outline);
    // The font that made it is gone after this line, so a glyph must not borrow its pixels.
    const Font::Glyph alone = OpenFont(file)->Render(letter, size, outline);
    // Two empty bitmaps would be equal too, so a least width is asked for: more than 9 at size 36.
    EXPECT_GT(made.bitmap.width, size / 4);
    EXPECT_EQ(made.bitmap.pixels, alone.bitmap.pixels) << int(letter) << " at " << size << ", outline " << outline;
    EXPECT_EQ(std::tie(made.bitmap.width, made.bitmap.height, made.left, made.top),
              std::tie(alone.bitmap.width, alone.bitmap.height, alone.left, alone.top));
  }
}

}  // namespace
