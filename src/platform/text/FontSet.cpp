/*
 * Maps a face and a weight to a font file and the index of the face in it. Find looks first in one
 * folder of the game's own fonts, chosen by CutFontDir, and falls back to the system's Noto
 * folders. The folder given to SetFolder is shared by the whole process and must be set before the
 * lookups it is meant to affect.
 */
#include "platform/text/FontSet.h"

#include <cstdlib>
#include <system_error>
#include <utility>

namespace text {

namespace fs = std::filesystem;

namespace {
constexpr const char* kNotoDir = "/usr/share/fonts/truetype/noto";
constexpr const char* kCjkCollectionDir = "/usr/share/fonts/opentype/noto";

fs::path& OwnFolder() {
    static fs::path folder;
    return folder;
}

fs::path CutFontDir() {
    // The environment variable wins over the folder set at run time, which wins over the one
    // compiled in. An empty variable counts as unset.
    if (const char* env = std::getenv("GS_FONT_DIR"); env && *env) return env;
    if (!OwnFolder().empty()) return OwnFolder();
#ifdef GS_FONT_DIR
    return GS_FONT_DIR;
#else
    return {};
#endif
}

bool Exists(const fs::path& p) {
    // The error code overload keeps an unreadable path from throwing; it just counts as absent.
    std::error_code ec;
    return !p.empty() && fs::is_regular_file(p, ec);
}
}  // namespace

const char* FontSet::Name(FontFace face) {
    switch (face) {
        case FontFace::Latin:
            return "Latin";
        case FontFace::Arabic:
            return "Arabic";
        case FontFace::Hebrew:
            return "Hebrew";
        case FontFace::Japanese:
            return "Japanese";
        case FontFace::Korean:
            return "Korean";
        case FontFace::Chinese:
            return "Chinese";
    }
    return "?";
}

void FontSet::SetFolder(fs::path folder) {
    OwnFolder() = std::move(folder);
}

FontSet::Location FontSet::Find(FontFace face, bool bold) {
    const std::string weight = bold ? "Bold" : "Regular";
    const char* family = face == FontFace::Latin    ? "NotoSans-"
                         : face == FontFace::Arabic ? "NotoSansArabic-"
                         : face == FontFace::Hebrew ? "NotoSansHebrew-"
                                                    : nullptr;
    if (family) {
        const std::string file = family + weight + ".ttf";
        if (const fs::path own = CutFontDir() / file; Exists(own)) return {own, 0};
        // The system path is returned without a check, so a missing font shows only when the file
        // is opened.
        return {fs::path(kNotoDir) / file, 0};
    }
    // The collection holds JP, KR, SC, TC, HK in that order.
    const int index = face == FontFace::Japanese ? 0 : face == FontFace::Korean ? 1 : 2;
    static constexpr const char* kRegion[] = {"JP", "KR", "SC"};
    // Korean in bold gives NotoSansCJK-KR-Bold.otf here, with index 0; the fallback is
    // NotoSansCJK-Bold.ttc with index 1.
    const fs::path cut =
        CutFontDir() / ("NotoSansCJK" + std::string(kRegion[index]) + "-" + weight + ".otf");
    if (Exists(cut)) return {cut, 0};
    return {fs::path(kCjkCollectionDir) / ("NotoSansCJK-" + weight + ".ttc"), index};
}

}  // namespace text
