#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The whole content of a file, read in one go (reading a stream character by character
// costs more than parsing what it reads). Nothing when the file cannot be read.
class FileText {
public:
    static std::optional<std::string> Read(const std::filesystem::path& file);
};

}  // namespace engine
