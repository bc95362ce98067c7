#pragma once

#include <filesystem>

namespace backend {

// The folder the game's binary runs from, as SDL finds it (empty when it cannot).
class SdlBasePath {
public:
    static std::filesystem::path Get();
};

}  // namespace backend
