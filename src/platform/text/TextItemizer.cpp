/*
 * Gives each code point of a paragraph a direction level and a font face, then groups equal
 * neighbours into runs. The constructor does this work once for the whole paragraph; the run
 * methods only read its arrays, so cutting the lines differently needs no second analysis. Ranges
 * count code points, not UTF-8 bytes.
 */
#include "platform/text/TextItemizer.h"

#include <fribidi.h>
#include <algorithm>

#include "platform/engine/Utf8.h"
#include "platform/text/ScriptInfo.h"

namespace text {

TextItemizer::TextItemizer(std::u32string paragraph, const Covers& covers)
    : text_(std::move(paragraph)) {
    const std::size_t n = text_.size();
    // These defaults also stand when fribidi fails: the levels stay 0 and the paragraph runs left
    // to right.
    levels_.assign(n, 0);
    faces_.assign(n, FontFace::Latin);
    if (n == 0) return;

    std::vector<FriBidiChar> chars(text_.begin(), text_.end());
    std::vector<FriBidiCharType> types(n);
    std::vector<FriBidiBracketType> brackets(n);
    std::vector<FriBidiLevel> levels(n);
    const auto len = static_cast<FriBidiStrIndex>(n);
    fribidi_get_bidi_types(chars.data(), len, types.data());
    fribidi_get_bracket_types(chars.data(), len, types.data(), brackets.data());
    FriBidiParType base = FRIBIDI_PAR_ON;
    // The call returns the highest level plus one, or 0 on failure, and replaces the neutral
    // `base` with the direction it found in the text.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &base,
                                            levels.data()) > 0) {
        for (std::size_t i = 0; i < n; ++i) levels_[i] = levels[i];
        baseLevel_ = FRIBIDI_IS_RTL(base) ? 1 : 0;
    }

    // Characters of a script take its face; shared ones take the face of the text
    // around them when that font has them, else the Latin font.
    const FontFace han = ScriptInfo::HanFaceFor(text_);
    std::vector<std::optional<FontFace>> strong(n);
    for (std::size_t i = 0; i < n; ++i) strong[i] = ScriptInfo::FaceOf(text_[i], han);
    std::optional<FontFace> previous;
    for (std::size_t i = 0; i < n; ++i) {
        if (strong[i]) {
            faces_[i] = *strong[i];
            previous = strong[i];
            continue;
        }
        // A mark takes its base's final face, even a fallback one, without asking `covers`:
        // another face would put the two in separate runs, shaped apart. A mark at index 0 has no
        // base and is treated like other shared characters.
        if (i > 0 && ScriptInfo::IsInherited(text_[i])) {
            faces_[i] = faces_[i - 1];
            continue;
        }
        const auto next = [&] {
            for (std::size_t k = i + 1; k < n; ++k)
                if (strong[k]) return strong[k];
            return std::optional<FontFace>();
        };
        // Text before wins over text after. Digits that open a Hebrew paragraph have nothing
        // before them, so they ask for the Hebrew face; digits alone get Latin.
        const FontFace wanted = previous ? *previous : next().value_or(FontFace::Latin);
        faces_[i] = wanted;
        if (covers(wanted, text_[i])) continue;
        // The Latin font, else (a sign neither has: an Arabic question mark after a Latin
        // name) the font of the text after it, else any font that has it.
        std::vector<FontFace> others{FontFace::Latin};
        if (const auto after = next()) others.push_back(*after);
        for (int face = 0; face < kFontFaceCount; ++face)
            others.push_back(static_cast<FontFace>(face));
        // The first face that has the character wins; repeats in the list only ask again. When
        // none has it, the wanted face stays.
        for (const FontFace other : others) {
            if (covers(other, text_[i])) {
                faces_[i] = other;
                break;
            }
        }
    }
}

std::vector<TextItemizer::Span> TextItemizer::Spans(std::size_t begin, std::size_t end) const {
    std::vector<Span> spans;
    end = std::min(end, text_.size());
    for (std::size_t i = begin; i < end; ++i) {
        // Levels 0 0 1 1 in one face give the spans [0, 2) and [2, 4).
        if (spans.empty() || spans.back().level != levels_[i] || spans.back().face != faces_[i]) {
            spans.push_back({i, i + 1, levels_[i], faces_[i]});
        } else {
            spans.back().end = i + 1;
        }
    }
    return spans;
}

TextRun TextItemizer::MakeRun(const Span& span) const {
    TextRun run;
    run.utf8 =
        engine::Utf8::Encode(std::u32string_view(text_).substr(span.begin, span.end - span.begin));
    run.face = span.face;
    run.rightToLeft = span.level % 2 == 1;
    const FontFace han = ScriptInfo::HanFaceFor(text_);
    // The first character with a script of its own names the run, so leading spaces do not hide
    // "Arab". A run of shared characters alone keeps the default "Latn".
    for (std::size_t i = span.begin; i < span.end; ++i) {
        if (ScriptInfo::FaceOf(text_[i], han)) {
            const auto tag = ScriptInfo::ScriptTag(text_[i]);
            std::copy(tag.begin(), tag.end(), run.script);
            break;
        }
    }
    return run;
}

std::vector<TextRun> TextItemizer::LogicalRuns(std::size_t begin, std::size_t end) const {
    std::vector<TextRun> runs;
    for (const Span& s : Spans(begin, end)) runs.push_back(MakeRun(s));
    return runs;
}

std::vector<TextRun> TextItemizer::VisualRuns(std::size_t begin, std::size_t end) const {
    std::vector<Span> spans = Spans(begin, end);
    if (spans.empty()) return {};
    // Rule L2: from the highest level down to the lowest odd one, reverse every stretch of
    // runs at that level or above.
    int highest = 0, lowestOdd = 1 << 30;
    for (const Span& s : spans) {
        highest = std::max(highest, s.level);
        if (s.level % 2 == 1) lowestOdd = std::min(lowestOdd, s.level);
    }
    // Levels 1 2 1, such as Hebrew, a number, Hebrew: level 2 reverses the middle run alone, level
    // 1 all three, giving third, number, first. Only whole runs move; the text inside each stays
    // logical. With no odd level, `lowestOdd` is too high for the loop to start.
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        for (std::size_t i = 0; i < spans.size();) {
            if (spans[i].level < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < spans.size() && spans[j].level >= level) ++j;
            std::reverse(spans.begin() + static_cast<std::ptrdiff_t>(i),
                         spans.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
    std::vector<TextRun> runs;
    for (const Span& s : spans) runs.push_back(MakeRun(s));
    return runs;
}

}  // namespace text
