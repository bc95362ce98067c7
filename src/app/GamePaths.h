#pragma once

#include <filesystem>
#include <string>

namespace app {

// Where this run finds its content and fonts. An installed game has them next to itself
// (<prefix>/bin/gassy-street with <prefix>/share/gassy-street/{content,fonts}); a build
// tree uses the source tree's content and the fonts it cut; GS_CONTENT_DIR and
// GS_FONT_DIR point a development run elsewhere.
struct GamePaths {
    static constexpr const char* kShareDir = "../share/gassy-street";

    std::filesystem::path content;
    std::filesystem::path fonts;  // empty: the build's and the system's fonts

    // `binaryDir` is the folder of the running binary.
    static GamePaths Resolve(const std::filesystem::path& binaryDir);
    // Makes the run use them and says where they are in the log.
    void Apply() const;
};

}  // namespace app
