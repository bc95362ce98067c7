#pragma once

#include <SDL_ttf.h>

#include <map>
#include <tuple>

#include "platform/text/FontFace.h"
#include "platform/text/TextMeasurer.h"

namespace backend {

// The game's fonts opened with SDL_ttf (which shapes with HarfBuzz), one per face,
// weight and pixel size. A face whose file cannot be opened falls back to the Latin font,
// said once in the log.
class SdlFonts final : public text::TextMeasurer {
public:
    SdlFonts() = default;
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // The font for a run, set up for its direction and script; null when no font opens.
    TTF_Font* ForRun(const text::TextRun& run, int pixelSize, bool bold);
    TTF_Font* Get(text::FontFace face, int pixelSize, bool bold);

    float RunWidth(const text::TextRun& run, float pixelSize, bool bold) override;
    bool Covers(text::FontFace face, char32_t c) override;
    float LineHeight(float pixelSize, bool bold) override;
    float Ascent(float pixelSize, bool bold) override;

    static int PixelSize(float size);

private:
    std::map<std::tuple<int, int, bool>, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, int, bool>, int> widths_;
    bool reported_[text::kFontFaceCount][2] = {};
};

}  // namespace backend
