/*
 * Opens fonts on first request and keeps them by face, pixel size and weight, so a later request
 * is a map lookup. Measuring a run goes from RunWidth through ForRun to Get, and the width is kept
 * as well. Line height and ascent come from the Latin face, whatever faces the text uses.
 */
#include "platform/backend/sdl/SdlFonts.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/text/FontSet.h"

namespace backend {

namespace {
// Measuring a run costs a shaping pass; widths are kept, up to this many.
constexpr std::size_t kMaxKeptWidths = 8192;
}  // namespace

SdlFonts::~SdlFonts() {
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
}

int SdlFonts::PixelSize(float size) {
    // Rounds to the nearest whole pixel within 1 to 400: 15.5 gives 16, 0.2 gives 1 and 1000 gives
    // 400.
    return std::clamp(static_cast<int>(std::lround(size)), 1, 400);
}

TTF_Font* SdlFonts::Get(text::FontFace face, int pixelSize, bool bold) {
    const auto key = std::make_tuple(static_cast<int>(face), pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const text::FontSet::Location where = text::FontSet::Find(face, bold);
    TTF_Font* font = TTF_OpenFontIndex(where.file.string().c_str(), pixelSize, where.index);
    if (!font) {
        bool& said = reported_[static_cast<int>(face)][bold ? 1 : 0];
        if (!said) {
            said = true;
            engine::Log::Warning(std::string("Font for ") + text::FontSet::Name(face) +
                                 " text could not be opened (" + where.file.string() + ": " +
                                 TTF_GetError() + "); using the Latin font");
        }
        // The check ends the recursion: a Latin font that fails stays null instead of asking for
        // itself again.
        if (face != text::FontFace::Latin) font = Get(text::FontFace::Latin, pixelSize, bold);
    }
    fonts_[key] = font;
    return font;
}

TTF_Font* SdlFonts::ForRun(const text::TextRun& run, int pixelSize, bool bold) {
    TTF_Font* font = Get(run.face, pixelSize, bold);
    if (!font) return nullptr;
    // Direction and script stay set on a font that other runs share, so they are set anew for each
    // run.
    TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, run.script);
    return font;
}

float SdlFonts::RunWidth(const text::TextRun& run, float pixelSize, bool bold) {
    const int px = PixelSize(pixelSize);
    // Face and direction share one number: face value 2 gives 4 left to right and 5 right to left.
    const auto key = std::make_tuple(
        run.utf8, static_cast<int>(run.face) * 2 + (run.rightToLeft ? 1 : 0), px, bold);
    if (auto it = widths_.find(key); it != widths_.end()) return static_cast<float>(it->second);
    TTF_Font* font = ForRun(run, px, bold);
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font, run.utf8.c_str(), &w, &h) != 0) w = 0;
    if (widths_.size() >= kMaxKeptWidths) widths_.clear();
    widths_[key] = w;
    return static_cast<float>(w);
}

bool SdlFonts::Covers(text::FontFace face, char32_t c) {
    TTF_Font* font = Get(face, 16, false);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0;
}

float SdlFonts::LineHeight(float pixelSize, bool bold) {
    TTF_Font* font = Get(text::FontFace::Latin, PixelSize(pixelSize), bold);
    // Without a font the height is estimated from the size: 20 pixels give 26.
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : pixelSize * 1.3f;
}

float SdlFonts::Ascent(float pixelSize, bool bold) {
    TTF_Font* font = Get(text::FontFace::Latin, PixelSize(pixelSize), bold);
    return font ? static_cast<float>(TTF_FontAscent(font)) : pixelSize;
}

}  // namespace backend
