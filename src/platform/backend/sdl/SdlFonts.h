#pragma once

#include <SDL_ttf.h>

#include <functional>
#include <map>
#include <tuple>

#include "platform/text/FontFace.h"
#include "platform/text/FontSet.h"
#include "platform/text/TextMeasurer.h"

namespace backend {

// The game's fonts opened with SDL_ttf (which shapes with HarfBuzz), one per face,
// weight and pixel size. A face whose file cannot be opened falls back to the Latin font,
// said once in the log.
//
// In the browser the page brings the CJK fonts while the game starts: a face whose file is
// not there yet takes the Latin font meanwhile and is looked for again on its next use and
// by LookForArrivals(). When it arrives, `generation()` changes: the widths measured and
// the texts drawn before are stale.
class SdlFonts final : public text::TextMeasurer {
public:
    using Finder = std::function<text::FontSet::Location(text::FontFace, bool bold)>;
    enum class MissingFaces { StayMissing, MayArrive };

    explicit SdlFonts(MissingFaces missing = kMissingFaces, Finder find = text::FontSet::Find);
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
    // Once a frame: whether a face that was not there yet has arrived.
    void LookForArrivals();
    unsigned generation() const { return generation_; }

private:
#ifdef __EMSCRIPTEN__
    static constexpr MissingFaces kMissingFaces = MissingFaces::MayArrive;
#else
    static constexpr MissingFaces kMissingFaces = MissingFaces::StayMissing;
#endif

    MissingFaces missing_;
    Finder find_;
    unsigned generation_ = 0;
    bool awaited_[text::kFontFaceCount][2] = {};  // faces used before their file was there
    std::map<std::tuple<int, int, bool>, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, int, bool>, int> widths_;
    bool reported_[text::kFontFaceCount][2] = {};
};

}  // namespace backend
