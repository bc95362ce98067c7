#include "platform/backend/sdl/SdlTextCache.h"

namespace backend {

namespace {
constexpr long long kKeepFrames = 120;
}

SdlTextCache::~SdlTextCache() {
    for (auto& [key, e] : entries_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
}

const SdlTextCache::Entry& SdlTextCache::Get(const text::TextRun& run, int pixelSize, bool bold) {
    const Key key{run.utf8, static_cast<int>(run.face), run.rightToLeft, pixelSize, bold};
    auto [it, added] = entries_.try_emplace(key);
    Entry& e = it->second;
    e.lastUsed = frame_;
    if (!added) return e;
    TTF_Font* font = fonts_.ForRun(run, pixelSize, bold);
    if (!font || run.utf8.empty()) return e;
    e.ascent = TTF_FontAscent(font);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, run.utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return e;
    e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    e.width = surface->w;
    e.height = surface->h;
    SDL_FreeSurface(surface);
    if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    return e;
}

void SdlTextCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace backend
