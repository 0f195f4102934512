#include <SDL_ttf.h>

#include <unordered_map>

#include "platform/sdl/Sdl.h"
#include "platform/ui/Font.h"

namespace {

class SdlFont : public Font {
 public:
  explicit SdlFont(const std::filesystem::path& file) {
    TTF_Init();
    for (FontPointer* font : {&ruler_, &pen_}) {
      font->reset(TTF_OpenFont(file.c_str(), kRulerSize));
      if (!*font) throw std::runtime_error("cannot open the font " + file.string());
      TTF_SetFontHinting(font->get(), TTF_HINTING_NONE);
    }
  }
  ~SdlFont() override {
    ruler_.reset();
    pen_.reset();
    TTF_Quit();
  }

  bool Has(char32_t letter) const override { return TTF_GlyphIsProvided32(ruler_.get(), letter); }

  float Advance(char32_t letter) override {
    const auto [known, isNew] = advances_.try_emplace(letter);
    if (isNew) {
      int advance = 0;
      TTF_GlyphMetrics32(ruler_.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
      known->second = static_cast<float>(advance) / kRulerSize + kTracking;
    }
    return known->second;
  }

  Glyph Render(char32_t letter, int pixelSize, int outline) override {
    TTF_Font* font = pen_.get();
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, pixelSize);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr);
    const int ascent = std::max(top, TTF_FontAscent(font));
    TTF_SetFontOutline(font, outline);
    return {ToBitmap(SurfacePointer(TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255}))),
            std::min(left, 0) - outline, ascent + outline};
  }

 private:
  using FontPointer = SdlPointer<TTF_Font, TTF_CloseFont>;
  static constexpr int kRulerSize = 256;
  static constexpr float kTracking = 0.012f;  // Room for the outlines.

  FontPointer ruler_, pen_;
  std::unordered_map<char32_t, float> advances_;
};

}  // namespace

std::unique_ptr<Font> OpenFont(const std::filesystem::path& file) { return std::make_unique<SdlFont>(file); }
