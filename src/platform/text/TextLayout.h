#pragma once

#include <string_view>
#include <vector>

#include "platform/render/TextAlignment.h"
#include "platform/text/TextMeasurer.h"
#include "platform/text/TextRun.h"

namespace text {

// A run placed in a text box: `x` is its left edge and `baseline` its baseline, in pixels
// from the box's top-left corner (y down).
struct PlacedRun {
    TextRun run;
    float x = 0;
    float baseline = 0;
    float width = 0;
};

struct TextBlock {
    std::vector<PlacedRun> runs;
    int lineCount = 0;
    float width = 0;   // of the widest line
    float height = 0;  // of all lines
};

// Lays text out in a box: paragraphs at "\n", lines broken at spaces and between CJK
// characters when `wrap` is on and a line would be wider than the box, each line's runs
// in visual order, the block placed by the alignment.
class TextLayout {
public:
    struct Box {
        float width = 0;
        float height = 0;
        render::TextAlignment alignment = render::TextAlignment::UpperLeft;
        bool wrap = true;
    };

    static TextBlock Layout(std::string_view utf8, float pixelSize, bool bold, const Box& box,
                            TextMeasurer& measurer);
};

}  // namespace text
