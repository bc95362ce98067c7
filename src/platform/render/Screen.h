#pragma once

#include "platform/render/ScreenRect.h"

namespace render {

// The window's size in pixels, as the backend last reported it, and the letterboxed
// 16:9 view inside it that both the world and the canvas draw into.
class Screen {
public:
    static constexpr float kReferenceWidth = 1920;
    static constexpr float kReferenceHeight = 1080;

    static void SetSize(int widthPixels, int heightPixels);
    static int width();
    static int height();
    static ScreenRect viewport();
    // Back to the headless default, 1920 x 1080.
    static void Reset();
};

}  // namespace render
