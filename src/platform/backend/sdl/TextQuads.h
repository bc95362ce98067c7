#pragma once

#include <functional>

#include "platform/backend/sdl/SdlFonts.h"
#include "platform/backend/sdl/SdlTextCache.h"
#include "platform/render/Affine2.h"
#include "platform/render/DrawList.h"

namespace backend {

// Lays a text out and hands over each run's picture with the map from the picture's
// pixels to the screen. Upright text lands on whole pixels, so glyphs stay sharp.
class TextQuads {
public:
    using Draw =
        std::function<void(const SdlTextCache::Entry& run, const render::Affine2& pictureToScreen)>;

    static void Place(const render::TextDraw& text, SdlFonts& fonts, SdlTextCache& cache,
                      const Draw& draw);
};

}  // namespace backend
