#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/text/FontFace.h"
#include "platform/text/TextRun.h"

namespace text {

// Splits a paragraph into runs of one font and one direction, and puts a line's runs in
// the order they are seen. Directions come from the Unicode bidirectional algorithm
// (fribidi): in right-to-left text, numbers and Latin words stay left to right.
class TextItemizer {
public:
    using Covers = std::function<bool(FontFace, char32_t)>;

    explicit TextItemizer(std::u32string paragraph, const Covers& covers);

    const std::u32string& text() const { return text_; }
    bool rightToLeft() const { return baseLevel_ % 2 == 1; }
    // The runs of characters [begin, end) in visual order, left to right.
    std::vector<TextRun> VisualRuns(std::size_t begin, std::size_t end) const;
    // The runs of [begin, end) in logical order (for measuring).
    std::vector<TextRun> LogicalRuns(std::size_t begin, std::size_t end) const;

private:
    struct Span {
        std::size_t begin, end;
        int level;
        FontFace face;
    };
    std::vector<Span> Spans(std::size_t begin, std::size_t end) const;
    TextRun MakeRun(const Span& span) const;

    std::u32string text_;
    std::vector<int> levels_;
    std::vector<FontFace> faces_;
    int baseLevel_ = 0;
};

}  // namespace text
