/*
 * Picks the content and font folders for this run and hands them to the engine. Resolve only
 * decides: for the content it tries the environment, then the share folder beside the binary, then
 * the built-in GS_CONTENT_DIR. Nothing takes effect until Apply passes the result to ContentFolder
 * and FontSet.
 */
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
    // Worked out on the text alone: /opt/bin gives /opt/share/gassy-street.
    const fs::path share =
        binaryDir.empty() ? fs::path() : (binaryDir / kShareDir).lexically_normal();
    if (const std::string env = Environment("GS_CONTENT_DIR"); !env.empty()) {
        paths.content = env;
    } else if (HoldsContent(share / "content")) {
        paths.content = share / "content";
    } else {
        paths.content = GS_CONTENT_DIR;
    }
    // With GS_FONT_DIR set, fonts stays empty and Apply leaves FontSet's folder alone.
    if (Environment("GS_FONT_DIR").empty() && IsFolder(share / "fonts"))
        paths.fonts = share / "fonts";
    return paths;
}

void GamePaths::Apply() const {
    engine::ContentFolder::Set(content);
    if (!fonts.empty()) text::FontSet::SetFolder(fonts);
    engine::Log::Info("Content folder: " + content.string() +
                      (fonts.empty() ? "" : "; fonts: " + fonts.string()));
}

}  // namespace app
