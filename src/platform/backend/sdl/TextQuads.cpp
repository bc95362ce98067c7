#include "platform/backend/sdl/TextQuads.h"

#include <algorithm>
#include <cmath>

#include "platform/text/TextLayout.h"

namespace backend {

namespace {
constexpr int kFitAttempts = 6;
constexpr int kSmallestPixels = 6;
}  // namespace

void TextQuads::Place(const render::TextDraw& t, SdlFonts& fonts, SdlTextCache& cache,
                      const Draw& draw) {
    const render::Affine2& m = t.place;
    const float s = m.MeanScale();
    if (!(s > 0) || t.size <= 0) return;
    int px = SdlFonts::PixelSize(t.size * s);
    text::TextLayout::Box box;
    box.width = (t.boxMax.x - t.boxMin.x) * s;
    box.height = (t.boxMax.y - t.boxMin.y) * s;
    box.alignment = t.alignment;
    box.wrap = t.wrap;
    text::TextBlock block =
        text::TextLayout::Layout(t.text, static_cast<float>(px), t.bold, box, fonts);
    // A text that does not fit its box (a longer language, a bigger number) is drawn
    // smaller until it does, after wrapping where it may.
    for (int attempt = 0; attempt < kFitAttempts && box.width > 0 && box.height > 0; ++attempt) {
        // One line may stand a little taller than its box, as the layouts are drawn.
        const float tall = block.lineCount > 1 ? box.height / std::max(block.height, 1.0f) : 1;
        const float fit = std::min(box.width / std::max(block.width, 1.0f), tall);
        if (fit >= 1 || px <= kSmallestPixels) break;
        px = std::max(kSmallestPixels,
                      std::min(px - 1, static_cast<int>(static_cast<float>(px) * fit)));
        block = text::TextLayout::Layout(t.text, static_cast<float>(px), t.bold, box, fonts);
    }

    // Box pixels (x right, y down from the box's top-left) to the text's own space, then on.
    const render::Affine2 boxToScreen =
        m * render::Affine2{1.0f / s, 0, 0, -1.0f / s, t.boxMin.x, t.boxMax.y};
    const bool upright = std::fabs(m.b) < 1e-4f && std::fabs(m.c) < 1e-4f && m.a > 0 && m.d < 0;
    for (const text::PlacedRun& r : block.runs) {
        const SdlTextCache::Entry& e = cache.Get(r.run, px, t.bold);
        if (!e.surface) continue;
        render::Affine2 toScreen =
            boxToScreen *
            render::Affine2::Translate({r.x, r.baseline - static_cast<float>(e.ascent)});
        if (upright) {
            const engine::Vec2 origin = toScreen.Apply({0, 0});
            toScreen = render::Affine2::Translate({std::round(origin.x), std::round(origin.y)});
        }
        draw(e, toScreen);
    }
}

}  // namespace backend
