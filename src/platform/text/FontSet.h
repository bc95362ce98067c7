#pragma once

#include <filesystem>
#include <string>

#include "platform/text/FontFace.h"

namespace text {

// Where each face's font file is: Debian's Noto fonts, and for the CJK faces the fonts cut
// at build time to the characters the game's content uses, else the full system
// collection (with the face's index in it).
class FontSet {
public:
    struct Location {
        std::filesystem::path file;
        int index = 0;  // face within a collection
    };

    static Location Find(FontFace face, bool bold);
    // The game's own fonts (an installed game's); each face is looked for there first.
    static void SetFolder(std::filesystem::path folder);
    static const char* Name(FontFace face);
};

}  // namespace text
