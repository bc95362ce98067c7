// The fonts the build cuts hold each character where the game looks for it: every text of
// the localisation sheet, in each language and in both weights, finds every glyph in the
// font its script gives it (kana the Japanese font, Hangul the Korean one, a Han character
// the font of the text around it), not only in some other font.
#include <gtest/gtest.h>

#include <string>

#include "platform/backend/sdl/OffscreenBackend.h"
#include "platform/backend/sdl/SdlFonts.h"
#include "platform/engine/Utf8.h"
#include "platform/locale/Localization.h"
#include "platform/text/FontSet.h"
#include "platform/text/TextItemizer.h"

namespace {

bool Drawn(char32_t c) {
    return c >= 0x20 && c != U' ' && c != 0x200E && c != 0x200F;
}

}  // namespace

TEST(SheetGlyphs, EveryTextFindsItsGlyphsInTheFontItsScriptTakes) {
    auto screen = backend::OffscreenBackend::Open(64, 64);  // the fonts' libraries
    ASSERT_TRUE(screen);
    ASSERT_TRUE(locale::Localization::LoadSheet("Localization"));
    backend::SdlFonts fonts;
    const auto covers = [&fonts](text::FontFace face, char32_t c) { return fonts.Covers(face, c); };
    for (const std::string& language : locale::Localization::Languages()) {
        ASSERT_TRUE(locale::Localization::SetLanguage(language));
        for (const std::string& key : locale::Localization::Keys()) {
            const std::u32string all = engine::Utf8::Decode(locale::Localization::Get(key));
            std::size_t begin = 0;
            while (begin <= all.size()) {
                const std::size_t end = std::min(all.find(U'\n', begin), all.size());
                const text::TextItemizer paragraph(all.substr(begin, end - begin), covers);
                for (const text::TextRun& run : paragraph.LogicalRuns(0, paragraph.text().size())) {
                    for (const bool bold : {false, true}) {
                        TTF_Font* font = fonts.Get(run.face, 16, bold);
                        ASSERT_NE(font, nullptr) << text::FontSet::Name(run.face);
                        for (char32_t c : engine::Utf8::Decode(run.utf8))
                            EXPECT_TRUE(!Drawn(c) || TTF_GlyphIsProvided32(font, c))
                                << key << " (" << language << "): U+" << std::hex
                                << static_cast<unsigned>(c) << std::dec << " is not in the "
                                << text::FontSet::Name(run.face) << (bold ? " bold" : "")
                                << " font";
                    }
                }
                begin = end + 1;
            }
        }
    }
    locale::Localization::SetLanguage("English");
}
