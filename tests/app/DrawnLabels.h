#pragma once

#include <string>
#include <vector>

#include "platform/backend/sdl/SdlFonts.h"
#include "platform/backend/sdl/SdlLibraries.h"
#include "platform/backend/sdl/SdlTextCache.h"
#include "platform/render/ScreenRect.h"

namespace engine {
class GameObject;
}
namespace ui {
class Label;
}

// Where the software renderer puts the text of each label that shows under an object: the
// rectangle of the pixels its glyphs ink, measured on the same run pictures and with the
// same shrink-to-fit the renderer uses, next to the label's own box and the box of the
// picture it sits on (its nearest ancestor with an image). Pixels, y downwards.
struct DrawnLabel {
    const ui::Label* label = nullptr;
    std::string path;            // from the measured object down, for messages
    render::ScreenRect ink;      // empty (w = 0) when no glyph inks
    render::ScreenRect box;      // the label's own box
    render::ScreenRect backing;  // the picture under it; the viewport when it has none
};

class DrawnLabels {
public:
    DrawnLabels();
    // Every active, enabled label with a text under `root` (itself included), in drawing
    // order, as the active scene lays out on `viewport`.
    std::vector<DrawnLabel> Under(const engine::GameObject& root,
                                  const render::ScreenRect& viewport);
    backend::SdlFonts& fonts() { return fonts_; }

private:
    backend::SdlLibraries libraries_;
    backend::SdlFonts fonts_;
    backend::SdlTextCache cache_;
};

// Whether two rectangles share pixels; and whether `inner` lies in `outer` give or take
// `slack` pixels.
bool Overlap(const render::ScreenRect& a, const render::ScreenRect& b);
bool Inside(const render::ScreenRect& inner, const render::ScreenRect& outer, float slack = 1);
// Whether one of the game's fonts draws `c` (controls, spaces and direction marks draw nothing).
bool AFontDraws(backend::SdlFonts& fonts, char32_t c);
