#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

// Premultiplied RGBA pixels, top row first.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

// The game's one typeface. Lengths are shares of the font size.
class Font {
 public:
  static constexpr float kLineHeight = 1.17f, kCapHeight = 0.71f;

  struct Glyph {
    Bitmap bitmap;
    int left, top;  // The bitmap's corner, in pixels right of and above the pen.
  };

  virtual ~Font() = default;
  virtual bool Has(char32_t letter) const = 0;
  virtual float Advance(char32_t letter) = 0;
  // The letter in white; with an outline, the ring of that many pixels round its edge.
  virtual Glyph Render(char32_t letter, int pixelSize, int outline) = 0;
};

std::unique_ptr<Font> OpenFont(const std::filesystem::path& file);

// Takes one letter off the front of a UTF-8 text that is not empty.
char32_t TakeLetter(std::string_view& text);
