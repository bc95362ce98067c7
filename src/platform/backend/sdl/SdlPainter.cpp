/*
 * Turns a draw list into SDL renderer calls, back to front: clear colour, viewport fill, then the
 * batches in list order. Shapes go out as ranges of one shared vertex array. Each text goes
 * through DrawText, which gets cached run textures from TextQuads and draws them as quads. The
 * text cache ages once per Paint, after the last batch.
 */
#include "platform/backend/sdl/SdlPainter.h"

#include <cmath>

#include "platform/backend/sdl/TextQuads.h"

namespace backend {

namespace {
SDL_Color ToSdl(render::Color c) {
    return {c.r, c.g, c.b, c.a};
}
}  // namespace

// cache_ holds a reference to fonts_, so fonts_ must stay declared before it in the class.
SdlPainter::SdlPainter(SDL_Renderer* renderer) : renderer_(renderer), cache_(renderer, fonts_) {}

void SdlPainter::Paint(const render::DrawList& list) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    // With blending off, the viewport fill replaces the pixels whatever its alpha.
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
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);  // shapes have see-through edges

    // The member vector keeps its capacity between frames.
    vertices_.resize(list.vertices.size());
    for (std::size_t i = 0; i < list.vertices.size(); ++i) {
        const render::DrawVertex& v = list.vertices[i];
        vertices_[i] = {{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    }
    for (const render::DrawBatch& batch : list.batches) {
        if (batch.kind == render::DrawBatch::Kind::Text) {
            DrawText(list.texts[batch.text]);
        } else if (batch.indexCount > 0) {
            // Indices count from the start of the whole vertex array, so each batch passes all
            // vertices and only its own index range.
            SDL_RenderGeometry(
                renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                list.indices.data() + batch.firstIndex, static_cast<int>(batch.indexCount));
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    cache_.EndFrame();
}

void SdlPainter::DrawText(const render::TextDraw& t) {
    const SDL_Color color = ToSdl(t.color);
    TextQuads::Place(
        t, fonts_, cache_, [&](const SdlTextCache::Entry& e, const render::Affine2& m) {
            // The upload can fail although the run's surface exists.
            if (!e.texture) return;
            static const int quad[6] = {0, 1, 2, 0, 2, 3};
            static const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            const auto w = static_cast<float>(e.width), h = static_cast<float>(e.height);
            const engine::Vec2 corners[4] = {m.Apply({0, 0}), m.Apply({w, 0}), m.Apply({w, h}),
                                             m.Apply({0, h})};
            SDL_Vertex v[4];
            // The picture is white, so multiplying by the vertex colour gives the text colour.
            for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, corners[i].y}, color, uv[i]};
            SDL_RenderGeometry(renderer_, e.texture, v, 4, quad, 6);
        });
}

}  // namespace backend
