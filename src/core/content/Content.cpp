/*
 * Keeps the loaded data assets in the launch state, behind one shared pointer that Current
 * reaches. Install sets that pointer as the last step of loading, so a failed load leaves it as it
 * was.
 */
#include "core/content/Content.h"

#include <stdexcept>

#include "core/GameLaunch.h"
#include "core/content/ContentError.h"
#include "core/content/ContentLoader.h"
#include "core/content/PlaceholderAssets.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/Log.h"

namespace {
std::shared_ptr<const GameContent>& Current() {
    return GameLaunch::state.content.content;
}
}  // namespace

bool Content::LoadAtStartUp(const std::filesystem::path& directory) {
    try {
        // Has to come first: the loader looks assets up by name in the registry.
        PlaceholderAssets::RegisterMissing(
            PlaceholderAssets::Load(directory / "placeholders.json"));
        auto content = std::make_shared<const GameContent>(ContentLoader::Load(directory));
        for (const auto& chapter : content->chapters)
            engine::AssetRegistry::Register<ChapterData>(chapter->assetName, chapter);
        Install(std::move(content));
        return true;
    } catch (const ContentError& e) {
        // Only ContentError is handled here; another exception passes on to the caller.
        engine::Log::Error(std::string("Content cannot be loaded: ") + e.what());
        return false;
    }
}

bool Content::IsLoaded() {
    return Current() != nullptr;
}

const GameContent& Content::Get() {
    if (!Current()) throw std::logic_error("Content::Get before the content was loaded");
    return *Current();
}

void Content::Install(std::shared_ptr<const GameContent> content) {
    Current() = std::move(content);
}
