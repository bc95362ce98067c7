/*
 * Breaks text into lines and places each line's runs in a box. Layout splits the text at newlines,
 * and each paragraph gets its own TextItemizer and Breaker, so direction and Han face are decided
 * per paragraph. Breaker measures candidate lines in logical order and builds the chosen ones in
 * visual order. Positions are worked out only after all lines are known, since vertical alignment
 * needs the height of the whole block.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>

#include "platform/engine/Utf8.h"
#include "platform/text/ScriptInfo.h"
#include "platform/text/TextItemizer.h"

namespace text {

namespace {

// `widths` has one entry per run, in the same order, so placing the runs needs no second
// measuring.
struct Line {
    std::vector<TextRun> runs;  // visual order
    std::vector<float> widths;
    float width = 0;
};

// Holds references to the itemizer and the measurer, so it must not outlive them; the lines it
// returns own their runs.
class Breaker {
public:
    Breaker(const TextItemizer& items, float px, bool bold, TextMeasurer& m)
        : items_(items), px_(px), bold_(bold), m_(m) {}

    // Trailing spaces are not counted, so a space after the last word cannot push that word to the
    // next line.
    float Width(std::size_t begin, std::size_t end) const {
        float w = 0;
        for (const TextRun& r : items_.LogicalRuns(begin, TrimEnd(begin, end)))
            w += m_.RunWidth(r, px_, bold_);
        return w;
    }

    std::size_t TrimEnd(std::size_t begin, std::size_t end) const {
        while (end > begin && ScriptInfo::IsSpace(items_.text()[end - 1])) --end;
        return end;
    }

    Line Make(std::size_t begin, std::size_t end) const {
        Line line;
        line.runs = items_.VisualRuns(begin, TrimEnd(begin, end));
        for (const TextRun& r : line.runs) {
            line.widths.push_back(m_.RunWidth(r, px_, bold_));
            line.width += line.widths.back();
        }
        return line;
    }

    // Lines of the paragraph, broken greedily so none is wider than `maxWidth` unless a
    // single word is.
    std::vector<Line> Break(float maxWidth, bool wrap) const {
        const std::u32string& t = items_.text();
        std::vector<Line> lines;
        if (!wrap || maxWidth <= 0) {
            lines.push_back(Make(0, t.size()));
            return lines;
        }
        std::size_t start = 0;
        while (start < t.size()) {
            std::size_t fitted = start;  // the furthest break that still fits
            std::size_t i = start;
            while (i < t.size()) {
                std::size_t next = i + 1;
                while (next < t.size() && !ScriptInfo::BreakAfter(t[next - 1], t[next])) ++next;
                // With a box of 100, words of 40 and spaces of 10, "aaa bbb ccc" measures 40, then
                // 90, then 140. The third is too wide, so the line ends after "bbb " and the next
                // starts at "ccc".
                const bool tooWide = Width(start, next) > maxWidth;
                if (tooWide && fitted > start) break;
                // The first piece is accepted even when too wide, so `fitted` moves past `start`
                // and the outer loop ends.
                fitted = next;
                i = next;
                if (tooWide) break;  // one word wider than the box stands alone
            }
            lines.push_back(Make(start, fitted));
            // Spaces at the break are dropped, so a wrapped line does not begin with one.
            start = fitted;
            while (start < t.size() && ScriptInfo::IsSpace(t[start])) ++start;
        }
        return lines;
    }

private:
    const TextItemizer& items_;
    float px_;
    bool bold_;
    TextMeasurer& m_;
};

}  // namespace

TextBlock TextLayout::Layout(std::string_view utf8, float px, bool bold, const Box& box,
                             TextMeasurer& measurer) {
    TextBlock block;
    const std::u32string all = engine::Utf8::Decode(utf8);
    auto covers = [&measurer](FontFace f, char32_t c) { return measurer.Covers(f, c); };

    std::vector<Line> lines;
    std::size_t from = 0;
    // The test includes the end position, so a closing newline adds an empty line: "a\n" gives two
    // lines, and empty text gives one.
    while (from <= all.size()) {
        std::size_t to = all.find(U'\n', from);
        if (to == std::u32string::npos) to = all.size();
        const TextItemizer items(all.substr(from, to - from), covers);
        const Breaker breaker(items, px, bold, measurer);
        if (items.text().empty()) {
            // An empty line has no runs but still counts towards the block's height.
            lines.push_back({});
        } else {
            for (Line& l : breaker.Break(box.width, box.wrap)) lines.push_back(std::move(l));
        }
        from = to + 1;
    }

    const float lineHeight = measurer.LineHeight(px, bold);
    const float ascent = measurer.Ascent(px, bold);
    block.lineCount = static_cast<int>(lines.size());
    block.height = lineHeight * static_cast<float>(lines.size());
    const int h = render::HorizontalPart(box.alignment), v = render::VerticalPart(box.alignment);
    // A block of 40 centred in a box of 100 starts at 30. One taller than the box gets a negative
    // top when centred or set at the bottom, and so sticks out above.
    const float top = v == 0   ? 0
                      : v == 1 ? (box.height - block.height) * 0.5f
                               : box.height - block.height;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        block.width = std::max(block.width, line.width);
        // Each line is aligned by its own width, not by that of the widest line.
        float x = h == 0 ? 0 : h == 1 ? (box.width - line.width) * 0.5f : box.width - line.width;
        const float baseline = top + lineHeight * static_cast<float>(li) + ascent;
        for (std::size_t r = 0; r < line.runs.size(); ++r) {
            block.runs.push_back({line.runs[r], x, baseline, line.widths[r]});
            x += line.widths[r];
        }
    }
    return block;
}

}  // namespace text
