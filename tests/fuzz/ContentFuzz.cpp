// The content loader: any text in place of one of the shipped data files loads or gives one
// error line, never a crash.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/GameLaunch.h"
#include "core/content/Content.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/Log.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFiles[] = {"chapters.json", "locations.json",    "characters.json",
                                  "effects.json",  "placeholders.json", "rewards.json"};

// A copy of the shipped data files, made once per run.
const fs::path& ContentCopy() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("gassy-fuzz-content-" + std::to_string(getpid()));
        fs::create_directories(d);
        for (const auto& entry : fs::directory_iterator(GS_CONTENT_DIR))
            if (entry.path().extension() == ".json")
                fs::copy_file(entry.path(), d / entry.path().filename(),
                              fs::copy_options::overwrite_existing);
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetEcho(false);
    if (size == 0) return 0;
    const fs::path& dir = ContentCopy();
    const std::string name = kFiles[data[0] % std::size(kFiles)];
    const fs::path original = fs::path(GS_CONTENT_DIR) / name;
    std::ofstream(dir / name, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data) + 1, static_cast<std::streamsize>(size - 1));
    engine::Log::ClearCapture();
    engine::AssetRegistry::Clear();
    GameLaunch::Reset();
    const bool loaded = Content::LoadAtStartUp(dir);
    // A file that does not load says why in exactly one error line.
    const auto errors =
        std::count_if(engine::Log::Captured().begin(), engine::Log::Captured().end(),
                      [](const auto& line) { return line.level == engine::LogLevel::Error; });
    if (!loaded && errors != 1) std::abort();
    fs::copy_file(original, dir / name, fs::copy_options::overwrite_existing);
    return 0;
}
