// In the browser the page brings the CJK fonts while the game starts. A text of theirs
// drawn before its font is there takes the Latin font; once the file is there it is
// measured and drawn anew with its own. The desktop game keeps its first answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend/sdl/SdlFonts.h"
#include "platform/backend/sdl/SdlLibraries.h"
#include "platform/backend/sdl/SdlTextCache.h"
#include "platform/text/FontSet.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using backend::SdlFonts;

const fs::path kJapaneseFont = fs::path(GS_TEST_FONT_DIR) / "NotoSansCJKJP-Regular.otf";

// The count of 5 takes in the terminating zero of the four-letter script tag.
text::TextRun JapaneseRun() {
    text::TextRun run;
    run.utf8 = "ゲーム";
    run.face = text::FontFace::Japanese;
    std::copy_n("Kana", 5, run.script);
    return run;
}

// Copies whole rows by pitch, padding included, so the result can still be compared once the cache
// has drawn the run again. An entry without a surface gives an empty vector, which the test tells
// apart from a picture.
std::vector<unsigned char> Pixels(const backend::SdlTextCache::Entry& e) {
    if (!e.surface) return {};
    const auto* bytes = static_cast<const unsigned char*>(e.surface->pixels);
    return {bytes, bytes + static_cast<std::size_t>(e.surface->pitch) * e.surface->h};
}

}  // namespace

TEST(LateFont, AFaceWhoseFileArrivesAfterItsFirstUseIsTakenWhenTheGameMayWaitForIt) {
    ASSERT_TRUE(fs::is_regular_file(kJapaneseFont)) << kJapaneseFont;
    static backend::SdlLibraries libraries(false);
    struct Case {
        const char* what;
        SdlFonts::MissingFaces missing;
        bool redrawn;
    };
    for (const Case c :
         {Case{"the browser's page brings it", SdlFonts::MissingFaces::MayArrive, true},
          Case{"the desktop's fonts are all there at start", SdlFonts::MissingFaces::StayMissing,
               false}}) {
        SCOPED_TRACE(c.what);
        // A new folder for each case: the second must also begin without the font file that the
        // first one copied in.
        const testsupport::TempFolder folder;
        const fs::path arriving = folder / kJapaneseFont.filename().string();
        // The Japanese face is sent to a path where no file exists yet, while the other faces,
        // Latin among them, are found as usual. The lambda holds the path by reference, so the
        // path is declared before the fonts and outlives them.
        SdlFonts fonts(c.missing, [&](text::FontFace face, bool bold) {
            if (face == text::FontFace::Japanese) return text::FontSet::Location{arriving, 0};
            return text::FontSet::Find(face, bold);
        });
        backend::SdlTextCache cache(nullptr, fonts);
        const text::TextRun run = JapaneseRun();

        const std::vector<unsigned char> before = Pixels(cache.Get(run, 40, false));
        const float widthBefore = fonts.RunWidth(run, 40, false);
        EXPECT_FALSE(before.empty()) << "drawn in the Latin font meanwhile";
        // The same font for both faces shows that the missing one fell back to Latin, not merely
        // that something was drawn.
        EXPECT_EQ(fonts.Get(text::FontFace::Japanese, 40, false),
                  fonts.Get(text::FontFace::Latin, 40, false));
        // A frame ends while the file is still missing, and the generation is read after it.
        // Whatever that frame did to the counter is therefore not mistaken for the font's arrival.
        cache.EndFrame();
        const unsigned generation = fonts.generation();

        // The file lands between two frames, and another frame ends before the run is asked for
        // again.
        fs::copy_file(kJapaneseFont, arriving);
        cache.EndFrame();
        const std::vector<unsigned char> after = Pixels(cache.Get(run, 40, false));
        // From here each comparison must equal the case's flag: generation, picture, width and
        // font all change when the face may arrive, and all stay as they were when it may not.
        EXPECT_EQ(fonts.generation() != generation, c.redrawn);
        EXPECT_EQ(after != before, c.redrawn) << "the run's picture";
        EXPECT_EQ(fonts.RunWidth(run, 40, false) != widthBefore, c.redrawn) << "the run's width";
        EXPECT_EQ(fonts.Get(text::FontFace::Japanese, 40, false) !=
                      fonts.Get(text::FontFace::Latin, 40, false),
                  c.redrawn);
    }
}
