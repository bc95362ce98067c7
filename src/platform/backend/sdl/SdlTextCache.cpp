/*
 * Renders a text run the first time it is asked for and hands out the kept picture afterwards. Get
 * stamps entries with the current frame, and EndFrame advances that frame and drops the ones left
 * unused too long, so it has to run once per frame.
 */
#include "platform/backend/sdl/SdlTextCache.h"

namespace backend {

namespace {
constexpr long long kKeepFrames = 120;
}

void SdlTextCache::Free(Entry& e) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    if (e.surface) SDL_FreeSurface(e.surface);
    e.texture = nullptr;
    e.surface = nullptr;
}

SdlTextCache::~SdlTextCache() {
    for (auto& [key, e] : entries_) Free(e);
}

const SdlTextCache::Entry& SdlTextCache::Get(const text::TextRun& run, int pixelSize, bool bold) {
    // Pictures drawn with the earlier set of fonts may be out of date, so they all go before the
    // lookup.
    if (fonts_.generation() != fontGeneration_) {
        fontGeneration_ = fonts_.generation();
        for (auto& [stale, e] : entries_) Free(e);
        entries_.clear();
    }
    const Key key{run.utf8, static_cast<int>(run.face), run.rightToLeft, pixelSize, bold};
    auto [it, added] = entries_.try_emplace(key);
    Entry& e = it->second;
    e.lastUsed = frame_;
    // An entry whose rendering failed counts as found too, so it is not tried again on every
    // frame.
    if (!added) return e;
    TTF_Font* font = fonts_.ForRun(run, pixelSize, bold);
    if (!font || run.utf8.empty()) return e;
    e.ascent = TTF_FontAscent(font);
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font, run.utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return e;
    e.surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!e.surface) return e;
    e.width = e.surface->w;
    e.height = e.surface->h;
    if (renderer_) {
        e.texture = SDL_CreateTextureFromSurface(renderer_, e.surface);
        if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    return e;
}

void SdlTextCache::EndFrame() {
    fonts_.LookForArrivals();
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last used in frame 10 goes when the count reaches 131, as 121 > 120.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            Free(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace backend
