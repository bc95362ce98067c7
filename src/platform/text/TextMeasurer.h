#pragma once

#include "platform/text/FontFace.h"
#include "platform/text/TextRun.h"

namespace text {

// What laying out text needs to know about the fonts; the backend answers with real
// fonts, tests with fixed widths.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width of a shaped run in pixels.
    virtual float RunWidth(const TextRun& run, float pixelSize, bool bold) = 0;
    virtual bool Covers(FontFace face, char32_t c) = 0;
    // Distance between baselines, and from the top of a line to its baseline.
    virtual float LineHeight(float pixelSize, bool bold) = 0;
    virtual float Ascent(float pixelSize, bool bold) = 0;
};

}  // namespace text
