#include "app/GamePaths.h"

#include <cstdlib>
#include <system_error>

#include "platform/engine/ContentFolder.h"
#include "platform/engine/Log.h"
#include "platform/text/FontSet.h"

namespace app {

namespace fs = std::filesystem;

namespace {
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A content folder is one that holds the localisation sheet.
bool HoldsContent(const fs::path& folder) {
    // The error_code overload makes an unreadable path count as "not a file" instead of throwing.
    std::error_code ec;
    return !folder.empty() && fs::is_regular_file(folder / "Localization.csv", ec);
}

bool IsFolder(const fs::path& folder) {
    std::error_code ec;
    return !folder.empty() && fs::is_directory(folder, ec);
}
}  // namespace

GamePaths GamePaths::Resolve(const fs::path& binaryDir) {
    GamePaths paths;
    const auto near = [&binaryDir](const char* relative) {
        return binaryDir.empty() ? fs::path() : (binaryDir / relative).lexically_normal();
    };
    const fs::path share = near(kShareDir);
    // A build tree: the game lies in the build folder, the content in the source tree.
    const fs::path buildContent = near(kSourceDir) / "content";
    if (const std::string env = Environment("GS_CONTENT_DIR"); !env.empty()) {
        paths.content = env;
    } else if (HoldsContent(share / "content")) {
        paths.content = share / "content";
    } else {
#ifdef GS_CONTENT_DIR
        paths.content = GS_CONTENT_DIR;  // the browser build's fixed place
#else
        paths.content = buildContent;
#endif
    }
    if (Environment("GS_FONT_DIR").empty()) {
        if (IsFolder(share / "fonts")) {
            paths.fonts = share / "fonts";
        } else if (IsFolder(near("fonts"))) {
            paths.fonts = near("fonts");  // the fonts the build tree cut
        }
    }
    return paths;
}

void GamePaths::Apply() const {
    engine::ContentFolder::Set(content);
    if (!fonts.empty()) text::FontSet::SetFolder(fonts);
    engine::Log::Info("Content folder: " + content.string() +
                      (fonts.empty() ? "" : "; fonts: " + fonts.string()));
}

}  // namespace app
