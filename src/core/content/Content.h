#pragma once

#include <filesystem>
#include <memory>

#include "core/content/GameContent.h"

// The game's data assets for the whole run: loaded once at start-up, before the profile is
// read (the profile resolves the current chapter by its asset name).
class Content {
public:
    // Registers stand-ins for assets that no real loader registered, reads every data asset,
    // registers the chapters by asset name and keeps the result. On any problem it logs one
    // error line naming file, field and what was expected, keeps nothing and returns false:
    // the caller stops start-up.
    static bool LoadAtStartUp(const std::filesystem::path& directory);

    static bool IsLoaded();
    // The loaded content; throws std::logic_error before a successful load.
    static const GameContent& Get();
    static void Install(std::shared_ptr<const GameContent> content);
};
