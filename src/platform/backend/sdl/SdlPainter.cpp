#include "platform/backend/sdl/SdlPainter.h"

#include <cmath>

#include "platform/text/TextLayout.h"

namespace backend {

namespace {
SDL_Color ToSdl(render::Color c) {
    return {c.r, c.g, c.b, c.a};
}
}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer) : renderer_(renderer), cache_(renderer, fonts_) {}

void SdlPainter::Paint(const render::DrawList& list) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_Color clear = ToSdl(list.clearColor);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);

    const SDL_Rect view{static_cast<int>(std::lround(list.viewport.x)),
                        static_cast<int>(std::lround(list.viewport.y)),
                        static_cast<int>(std::lround(list.viewport.w)),
                        static_cast<int>(std::lround(list.viewport.h))};
    const SDL_Color back = ToSdl(list.viewportColor);
    SDL_SetRenderDrawColor(renderer_, back.r, back.g, back.b, back.a);
    SDL_RenderFillRect(renderer_, &view);
    SDL_RenderSetClipRect(renderer_, &view);

    vertices_.resize(list.vertices.size());
    for (std::size_t i = 0; i < list.vertices.size(); ++i) {
        const render::DrawVertex& v = list.vertices[i];
        vertices_[i] = {{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    }
    for (const render::DrawBatch& batch : list.batches) {
        if (batch.kind == render::DrawBatch::Kind::Text) {
            DrawText(list.texts[batch.text]);
        } else if (batch.indexCount > 0) {
            SDL_RenderGeometry(
                renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                list.indices.data() + batch.firstIndex, static_cast<int>(batch.indexCount));
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    cache_.EndFrame();
}

void SdlPainter::DrawText(const render::TextDraw& t) {
    const render::Affine2& m = t.place;
    const float s = m.MeanScale();
    if (!(s > 0) || t.size <= 0) return;
    const int px = SdlFonts::PixelSize(t.size * s);
    text::TextLayout::Box box;
    box.width = (t.boxMax.x - t.boxMin.x) * s;
    box.height = (t.boxMax.y - t.boxMin.y) * s;
    box.alignment = t.alignment;
    box.wrap = t.wrap;
    const text::TextBlock block =
        text::TextLayout::Layout(t.text, static_cast<float>(px), t.bold, box, fonts_);

    // Upright text lands on whole pixels, so glyphs stay sharp.
    const bool upright = std::fabs(m.b) < 1e-4f && std::fabs(m.c) < 1e-4f && m.a > 0 && m.d < 0;
    const SDL_Color color = ToSdl(t.color);
    static const int quad[6] = {0, 1, 2, 0, 2, 3};
    for (const text::PlacedRun& r : block.runs) {
        const SdlTextCache::Entry& e = cache_.Get(r.run, px, t.bold);
        if (!e.texture) continue;
        const float left = r.x, top = r.baseline - static_cast<float>(e.ascent);
        auto toScreen = [&](float x, float y) {
            return m.Apply({t.boxMin.x + x / s, t.boxMax.y - y / s});
        };
        engine::Vec2 corners[4] = {
            toScreen(left, top), toScreen(left + static_cast<float>(e.width), top),
            toScreen(left + static_cast<float>(e.width), top + static_cast<float>(e.height)),
            toScreen(left, top + static_cast<float>(e.height))};
        if (upright) {
            const engine::Vec2 origin{std::round(corners[0].x), std::round(corners[0].y)};
            const auto w = static_cast<float>(e.width), h = static_cast<float>(e.height);
            corners[0] = origin;
            corners[1] = {origin.x + w, origin.y};
            corners[2] = {origin.x + w, origin.y + h};
            corners[3] = {origin.x, origin.y + h};
        }
        static const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, corners[i].y}, color, uv[i]};
        SDL_RenderGeometry(renderer_, e.texture, v, 4, quad, 6);
    }
}

}  // namespace backend
