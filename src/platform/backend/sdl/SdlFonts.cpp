#include "platform/backend/sdl/SdlFonts.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <system_error>
#include <utility>

#include "platform/engine/Log.h"

namespace backend {

namespace {
// Measuring a run costs a shaping pass; widths are kept, up to this many.
constexpr std::size_t kMaxKeptWidths = 8192;

// The error_code overload makes a path that cannot be examined count as no file instead of
// throwing.
bool IsFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}
}  // namespace

SdlFonts::SdlFonts(MissingFaces missing, Finder find) : missing_(missing), find_(std::move(find)) {}

SdlFonts::~SdlFonts() {
    // A face that fell back holds the Latin font of its size: each font is closed once.
    std::set<TTF_Font*> open;
    for (const auto& [key, font] : fonts_) {
        // Null is stored for a key when not even the Latin font opened.
        if (font) open.insert(font);
    }
    for (TTF_Font* font : open) TTF_CloseFont(font);
}

// Rounds to the nearest whole pixel within 1 to 400: 15.5 gives 16, 0.2 gives 1.
int SdlFonts::PixelSize(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), 1, 400);
}

TTF_Font* SdlFonts::Get(text::FontFace face, int pixelSize, bool bold) {
    const auto key = std::make_tuple(static_cast<int>(face), pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const text::FontSet::Location where = find_(face, bold);
    if (missing_ == MissingFaces::MayArrive && face != text::FontFace::Latin &&
        !IsFile(where.file)) {
        // Not here yet: the Latin font meanwhile, kept for no size of this face.
        awaited_[static_cast<int>(face)][bold ? 1 : 0] = true;
        return Get(text::FontFace::Latin, pixelSize, bold);
    }
    TTF_Font* font = TTF_OpenFontIndex(where.file.string().c_str(), pixelSize, where.index);
    if (!font) {
        bool& said = reported_[static_cast<int>(face)][bold ? 1 : 0];
        if (!said) {
            said = true;
            engine::Log::Warning(std::string("Font for ") + text::FontSet::Name(face) +
                                 " text could not be opened (" + where.file.string() + ": " +
                                 TTF_GetError() + "); using the Latin font");
        }
        if (face != text::FontFace::Latin) font = Get(text::FontFace::Latin, pixelSize, bold);
    }
    // A fallback or a null is kept as well, so a font that failed to open is not tried again for
    // this key.
    fonts_[key] = font;
    return font;
}

void SdlFonts::LookForArrivals() {
    bool arrived = false;
    for (int face = 0; face < text::kFontFaceCount; ++face) {
        for (int bold = 0; bold < 2; ++bold) {
            bool& awaited = awaited_[face][bold];
            if (awaited && IsFile(find_(static_cast<text::FontFace>(face), bold == 1).file)) {
                awaited = false;
                arrived = true;
            }
        }
    }
    if (!arrived) return;
    // Get() may already have opened the new file, but it leaves the flag set, so the generation
    // still rises here, once however many faces arrived.
    ++generation_;
    widths_.clear();
}

TTF_Font* SdlFonts::ForRun(const text::TextRun& run, int pixelSize, bool bold) {
    TTF_Font* font = Get(run.face, pixelSize, bold);
    if (!font) return nullptr;
    // The font is shared between runs and keeps the last direction and script, so both are set for
    // each run.
    TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, run.script);
    return font;
}

float SdlFonts::RunWidth(const text::TextRun& run, float pixelSize, bool bold) {
    const int px = PixelSize(pixelSize);
    // Face and direction share one number: face 3 gives 6 left to right and 7 right to left.
    const auto key = std::make_tuple(
        run.utf8, static_cast<int>(run.face) * 2 + (run.rightToLeft ? 1 : 0), px, bold);
    if (auto it = widths_.find(key); it != widths_.end()) return static_cast<float>(it->second);
    TTF_Font* font = ForRun(run, px, bold);
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font, run.utf8.c_str(), &w, &h) != 0) w = 0;
    // Emptied before the insert, so the map never holds more than the limit.
    if (widths_.size() >= kMaxKeptWidths) widths_.clear();
    widths_[key] = w;
    return static_cast<float>(w);
}

bool SdlFonts::Covers(text::FontFace face, char32_t c) {
    // Which glyphs a font has does not depend on its size, so one size serves for the question.
    TTF_Font* font = Get(face, 16, false);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0;
}

float SdlFonts::LineHeight(float pixelSize, bool bold) {
    TTF_Font* font = Get(text::FontFace::Latin, PixelSize(pixelSize), bold);
    // Without a font the height is estimated: 20 pixels give 26.
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : pixelSize * 1.3f;
}

float SdlFonts::Ascent(float pixelSize, bool bold) {
    TTF_Font* font = Get(text::FontFace::Latin, PixelSize(pixelSize), bold);
    return font ? static_cast<float>(TTF_FontAscent(font)) : pixelSize;
}

}  // namespace backend
