/*
 * Measures where the text of labels lands on screen, without reading a finished frame. The active
 * scene is laid out once, each label under the chosen root gives its text entry, and the placement
 * code turns that into run pictures with transforms, using the fonts and cache the object holds.
 * The inked pixels of those runs are carried to the screen and joined into one rectangle, returned
 * beside the label's box and its backing. The rectangle helpers at the end compare such results.
 */
#include "DrawnLabels.h"

#include <algorithm>

#include "platform/backend/sdl/TextQuads.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/DrawList.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

constexpr Uint32 kInkAlpha = 48;  // fainter edge pixels do not count as ink

// Starts inside out, with right below left, so the first Add sets all four edges. Still being
// inside out is the mark of an empty box, which Join and Rect test for.
struct Bounds {
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    void Add(engine::Vec2 p) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    void Join(const Bounds& b) {
        // Joining an empty box would add its 1e9 corners and stretch this one over everything.
        if (b.right < b.left) return;
        Add(engine::Vec2{b.left, b.top});
        Add(engine::Vec2{b.right, b.bottom});
    }
    render::ScreenRect Rect() const {
        if (right < left) return {};
        return {left, top, right - left, bottom - top};
    }
};

// The inked pixels of a run picture, in the picture's own pixels.
Bounds Ink(const SDL_Surface& s) {
    Bounds b;
    for (int y = 0; y < s.h; ++y) {
        // Rows are found by pitch, which is in bytes and may exceed the width because of padding,
        // so the step is taken on a byte pointer before the cast to 32-bit pixels.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * s.pitch);
        for (int x = 0; x < s.w; ++x) {
            // Alpha is read from the top byte of the pixel, so the surface must be 32-bit with
            // alpha highest. An alpha of 47 is skipped and 48 counts.
            if ((row[x] >> 24) < kInkAlpha) continue;
            b.Add(engine::Vec2{static_cast<float>(x), static_cast<float>(y)});
            // Adding the far corner too gives a pixel its area: a lone pixel at (3, 5) yields 3 to
            // 4 by 5 to 6, not a box of zero width that would pass for empty.
            b.Add(engine::Vec2{static_cast<float>(x + 1), static_cast<float>(y + 1)});
        }
    }
    return b;
}

// All four corners are transformed because a rotation or flip can make any of them the outermost;
// the result is the upright box round them.
render::ScreenRect Box(const ui::LayoutElement& e) {
    Bounds b;
    for (const engine::Vec2 corner : {e.rectMin, e.rectMax, engine::Vec2{e.rectMin.x, e.rectMax.y},
                                      engine::Vec2{e.rectMax.x, e.rectMin.y}})
        b.Add(e.toScreen.Apply(corner));
    return b.Rect();
}

// An object counts as under itself, and a null object is under nothing.
bool IsUnder(const engine::GameObject* object, const engine::GameObject& root) {
    for (; object; object = object->parent())
        if (object == &root) return true;
    return false;
}

// Walks up from the object and puts each name in front, leaving the root out: Body/Play for a Play
// in a Body under the root. The root itself gives its own name, so the path is not blank.
std::string PathFrom(const engine::GameObject& root, const engine::GameObject* object) {
    std::string path;
    for (; object && object != &root; object = object->parent())
        path = path.empty() ? object->name() : object->name() + "/" + path;
    return path.empty() ? root.name() : path;
}

}  // namespace

// Members are built in the order the class declares them, whatever this list says. The cache takes
// the fonts, so fonts_ must stay declared before cache_.
DrawnLabels::DrawnLabels() : libraries_(false), cache_(nullptr, fonts_) {}

std::vector<DrawnLabel> DrawnLabels::Under(const engine::GameObject& root,
                                           const render::ScreenRect& viewport) {
    const auto elements =
        ui::CanvasLayout::Compute(engine::SceneManager::GetActiveScene(), viewport);
    std::vector<DrawnLabel> drawn;
    for (const ui::LayoutElement& e : elements) {
        if (!IsUnder(e.object, root)) continue;
        auto* label = e.object->GetComponent<ui::Label>();
        if (!label || !label->isActiveAndEnabled()) continue;
        render::DrawList list;
        label->DrawUi(list, e);
        if (list.texts.empty()) continue;  // nothing to draw: no text or fully transparent
        DrawnLabel d;
        d.label = label;
        d.path = PathFrom(root, e.object);
        d.box = Box(e);
        d.backing = viewport;
        // Every match overwrites the one before, so this relies on the layout listing ancestors
        // ahead of their descendants. The label's own object is passed over even if it has an
        // image.
        for (const ui::LayoutElement& under : elements) {
            const auto* image = under.object->GetComponent<ui::Image>();
            if (under.object != e.object && image && image->isActiveAndEnabled() &&
                IsUnder(e.object, *under.object))
                d.backing = Box(under);  // the last one found is the nearest ancestor
        }
        Bounds ink;
        // Only the first text entry is measured; the check above guarantees there is one. The
        // callback joins the ink of each run it is given.
        backend::TextQuads::Place(
            list.texts.front(), fonts_, cache_,
            [&](const backend::SdlTextCache::Entry& run, const render::Affine2& toScreen) {
                const Bounds own = Ink(*run.surface);
                // A run without ink, such as spaces, has inside-out bounds that would become a
                // huge box once transformed.
                if (own.right < own.left) return;
                Bounds placed;
                placed.Add(toScreen.Apply({own.left, own.top}));
                placed.Add(toScreen.Apply({own.right, own.bottom}));
                placed.Add(toScreen.Apply({own.left, own.bottom}));
                placed.Add(toScreen.Apply({own.right, own.top}));
                ink.Join(placed);
            });
        // Ends the cache's frame after each label. Nothing from a run entry is kept beyond this
        // point, only the joined rectangle.
        cache_.EndFrame();
        d.ink = ink.Rect();
        drawn.push_back(std::move(d));
    }
    return drawn;
}

// Empty rectangles overlap nothing, and touching edges do not count: one spanning 0 to 10 and one
// starting at 10 fail on 10 < 10.
bool Overlap(const render::ScreenRect& a, const render::ScreenRect& b) {
    if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0) return false;
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Slack widens the outer rectangle on each side: with a slack of 1, a span of 9 to 21 lies inside
// 10 to 20, while one starting at 8.5 does not.
bool Inside(const render::ScreenRect& inner, const render::ScreenRect& outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.w <= outer.x + outer.w + slack &&
           inner.y + inner.h <= outer.y + outer.h + slack;
}

// One covering face is enough. The cast relies on the faces being numbered from 0 without gaps up
// to kFontFaceCount.
bool AFontDraws(backend::SdlFonts& fonts, char32_t c) {
    if (c < 0x20 || c == U' ' || c == 0x200F || c == 0x200E) return true;
    for (int face = 0; face < text::kFontFaceCount; ++face)
        if (fonts.Covers(static_cast<text::FontFace>(face), c)) return true;
    return false;
}
