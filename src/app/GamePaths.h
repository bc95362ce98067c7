#pragma once

#include <filesystem>
#include <string>

namespace app {

// Where this run finds its content and fonts. An installed game has them next to itself
// (<prefix>/bin/gassy-street with <prefix>/share/gassy-street/{content,fonts}); a build
// tree uses the source tree's content and the fonts it cut (the build folder's fonts/);
// GS_CONTENT_DIR and GS_FONT_DIR point a development run elsewhere.
struct GamePaths {
    // Both relative to the binary's folder, so that no absolute path is compiled in: the
    // installed layout (GNUInstallDirs) and, in a build tree, the source tree.
    static constexpr const char* kShareDir = GS_SHARE_FROM_BINARY;
    static constexpr const char* kSourceDir = GS_SOURCE_FROM_BINARY;

    std::filesystem::path content;
    std::filesystem::path fonts;  // empty: the build's and the system's fonts

    // `binaryDir` is the folder of the running binary.
    static GamePaths Resolve(const std::filesystem::path& binaryDir);
    // Makes the run use them and says where they are in the log.
    void Apply() const;
};

}  // namespace app
