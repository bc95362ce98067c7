/*
 * Keeps the window's size in two integers shared by the static methods and works out the
 * letterboxed view afresh on each call, so a new size shows in the next viewport().
 */
#include "platform/render/Screen.h"

namespace render {

namespace {
int widthPx = static_cast<int>(Screen::kReferenceWidth);
int heightPx = static_cast<int>(Screen::kReferenceHeight);
}  // namespace

void Screen::SetSize(int widthPixels, int heightPixels) {
    // A zero or negative size becomes 1, because Letterbox returns an empty rectangle for it.
    widthPx = widthPixels > 0 ? widthPixels : 1;
    heightPx = heightPixels > 0 ? heightPixels : 1;
}

int Screen::width() {
    return widthPx;
}
int Screen::height() {
    return heightPx;
}

ScreenRect Screen::viewport() {
    return ScreenRect::Letterbox(static_cast<float>(widthPx), static_cast<float>(heightPx),
                                 kReferenceWidth / kReferenceHeight);
}

void Screen::Reset() {
    SetSize(static_cast<int>(kReferenceWidth), static_cast<int>(kReferenceHeight));
}

}  // namespace render
