#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

enum class Align { Left, Centre, Right };

struct TextStyle {
  float size = 28;
  Color color;
  bool outlined = true;
  Align align = Align::Centre;
  // An amount keeps to one line, but for a power of ten that does not fit beside it, and it may shrink further than
  // words do.
  bool isAmount = false;

  constexpr TextStyle In(Color other) const { return {size, other, outlined, align, isAmount}; }
  constexpr TextStyle Left() const { return {size, color, outlined, Align::Left, isAmount}; }
  constexpr TextStyle Right() const { return {size, color, outlined, Align::Right, isAmount}; }
  constexpr TextStyle Amount() const { return {size, color, outlined, align, true}; }
};

// What a label says: a text as it stands, or `Key("…")` to look it up and follow the player's language.
struct Words {
  Words(std::string text = {}) : text(std::move(text)) {}
  Words(const char* text) : text(text) {}

  std::string text;
  bool isKey = false;
};

inline Words Key(std::string key) {
  Words words(std::move(key));
  words.isKey = true;
  return words;
}

// A label. It wraps and shrinks to fit its object's box, in whose height it is centred.
// It knows <color=green>, <color=#rrggbb>, </color> and <link="id">…</link>.
class Text : public Component {
 public:
  static constexpr float kSmallestSize = 16, kSmallestAmountSize = 11;

  Text(Words words, TextStyle style);

  void Set(Words words);
  void SetColor(Color color);
  const std::string& text() const { return text_; }

  bool Overflows() const { return Laid().overflows; }
  std::optional<std::string> LinkAt(Vec2 canvasPoint) const;
  Rect InkBox() const;                              // Round its letters, on the canvas; empty without any.
  float LetterSize() const { return Laid().size; }  // As laid out, shrunk if need be.

  void NameAfter(const char* field);
  std::string Name() const;

 private:
  struct Letter {
    char32_t code;
    Color color;
    int link;  // Index into the layout's links, or -1.
    float advance;
    Vec2 pen = {};
  };
  struct Layout {
    Vec2 box;
    float size = 0;
    bool overflows = false;
    std::vector<Letter> letters;
    std::vector<std::string> links;
  };

  void OnLanguageChanged() override;
  void Draw(Painter& painter, const Brush& brush) const override;
  const Layout& Laid() const;
  void Parse() const;
  bool Arrange(float size) const;

  TextStyle style_;
  std::string text_, key_;
  const char* field_ = nullptr;
  mutable Layout layout_;
  mutable bool stale_ = true;
};
