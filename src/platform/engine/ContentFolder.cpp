/*
 * Holds one path that starts as the compiled-in GS_CONTENT_DIR; a reference from Get shows
 * whatever Set stores later.
 */
#include "platform/engine/ContentFolder.h"

#include <utility>

namespace engine {

namespace {
std::filesystem::path& Folder() {
    static std::filesystem::path folder = GS_CONTENT_DIR;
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
