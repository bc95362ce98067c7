#pragma once

#include <filesystem>

#include "core/content/GameContent.h"

// Reads the data assets from the JSON files of a content folder (layout in content/README.md).
// Object templates, pictures and animation controllers are looked up by name in the asset
// registry, so whatever registers them must run first. Throws ContentError on the first
// problem, naming the file, the field and what was expected.
class ContentLoader {
public:
    static GameContent Load(const std::filesystem::path& directory);
};
