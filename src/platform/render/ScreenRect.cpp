/*
 * Fits a view of fixed aspect into a window.
 */
#include "platform/render/ScreenRect.h"

#include <algorithm>
#include <cmath>

namespace render {

ScreenRect ScreenRect::Letterbox(float windowWidth, float windowHeight, float aspect) {
    if (windowWidth <= 0 || windowHeight <= 0 || aspect <= 0) return {};
    // Whole pixels, so the view's edges stay sharp.
    const float w = std::round(std::min(windowWidth, windowHeight * aspect));
    // At 16:9 a 1920 x 1200 window gives a 1920 x 1080 view at y = 60, with bars above and below.
    const float h = std::round(std::min(windowHeight, windowWidth / aspect));
    return {std::floor((windowWidth - w) * 0.5f), std::floor((windowHeight - h) * 0.5f), w, h};
}

}  // namespace render
