#include "platform/engine/ContentFolder.h"

#include <cstdlib>
#include <utility>

namespace engine {

namespace {
std::filesystem::path Initial() {
#ifdef GS_CONTENT_DIR
    return GS_CONTENT_DIR;  // the browser build's fixed place
#else
    // The game sets its folder at start-up; tests name the source tree's in the environment.
    const char* env = std::getenv("GS_CONTENT_DIR");
    return env ? env : "";
#endif
}

std::filesystem::path& Folder() {
    static std::filesystem::path folder = Initial();
    return folder;
}
}  // namespace

const std::filesystem::path& ContentFolder::Get() {
    return Folder();
}

void ContentFolder::Set(std::filesystem::path folder) {
    Folder() = std::move(folder);
}

}  // namespace engine
