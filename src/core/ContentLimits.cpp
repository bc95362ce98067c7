/*
 * Counts chapters and playable levels from the loaded content, falling back to the profile
 * defaults while there is none. Nothing is cached, so the answers can change once content is
 * loaded.
 */
#include "core/ContentLimits.h"

#include <algorithm>

#include "core/content/Content.h"
#include "core/profile/ProfileDefaults.h"

namespace {
// The shipped content's shape, which a new profile has too.
constexpr int kShippedChapters = profile::ProfileDefaults::kChapters;
constexpr int kShippedLevels = profile::ProfileDefaults::kLevelsPerChapter;
}  // namespace

int ContentLimits::ChapterCount() {
    if (!Content::IsLoaded() || Content::Get().chapters.empty()) return kShippedChapters;
    return static_cast<int>(Content::Get().chapters.size());
}

int ContentLimits::LevelsPerChapter() {
    if (!Content::IsLoaded() || Content::Get().chapters.empty()) return kShippedLevels;
    // The first chapter stands for all of them.
    const auto& first = Content::Get().chapters.front();
    if (!first) return kShippedLevels;
    // Leaves out null entries and tutorials: eight plain levels and one tutorial count as 8, which
    // makes 8 the tutorial's index.
    return static_cast<int>(std::count_if(
        first->levels.begin(), first->levels.end(), [](const AssetRef<LevelData>& level) {
            return level && level->tutorialType == TutorialType::None;
        }));
}
