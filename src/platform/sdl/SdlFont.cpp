#include <SDL_ttf.h>

#include <unordered_map>
#include <utility>

#include "platform/sdl/Sdl.h"
#include "platform/ui/Font.h"

namespace {

class SdlFont : public Font {
 public:
  explicit SdlFont(const std::filesystem::path& file) {
    TTF_Init();
    for (FontPointer* font : {&ruler_, &measure_, &pen_}) {
      font->reset(TTF_OpenFont(file.c_str(), kRulerSize));
      if (!*font) throw std::runtime_error("cannot open the font " + file.string());
      TTF_SetFontHinting(font->get(), TTF_HINTING_NONE);
    }
  }
  ~SdlFont() override {
    ruler_.reset();
    measure_.reset();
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

  // The letters of a text come one after another at one size and outline: each font is set to them only when they
  // change, since setting either lets go of all the glyphs that the font has made. A letter is measured without its
  // outline.
  Glyph Render(char32_t letter, int pixelSize, int outline) override {
    if (std::exchange(measureSize_, pixelSize) != pixelSize) TTF_SetFontSize(measure_.get(), pixelSize);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(measure_.get(), letter, &left, nullptr, nullptr, &top, nullptr);
    const int ascent = std::max(top, TTF_FontAscent(measure_.get()));
    if (std::exchange(penSize_, pixelSize) != pixelSize) TTF_SetFontSize(pen_.get(), pixelSize);
    if (std::exchange(penOutline_, outline) != outline) TTF_SetFontOutline(pen_.get(), outline);
    return {ToBitmap(SurfacePointer(TTF_RenderGlyph32_Blended(pen_.get(), letter, {255, 255, 255, 255}))),
            std::min(left, 0) - outline, ascent + outline};
  }

 private:
  using FontPointer = SdlPointer<TTF_Font, TTF_CloseFont>;
  static constexpr int kRulerSize = 256;
  static constexpr float kTracking = 0.012f;  // Room for the outlines.

  FontPointer ruler_, measure_, pen_;
  int measureSize_ = kRulerSize, penSize_ = kRulerSize, penOutline_ = 0;
  std::unordered_map<char32_t, float> advances_;
};

}  // namespace

std::unique_ptr<Font> OpenFont(const std::filesystem::path& file) { return std::make_unique<SdlFont>(file); }
