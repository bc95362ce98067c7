#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/AssetRef.h"
#include "core/data/LevelData.h"
#include "core/data/PictureRef.h"
#include "platform/render/Sprite.h"

// One chapter of the level game; a chapter is a location.
struct ChapterData {
    // The name the chapter is registered under in the asset registry. The profile stores it
    // for the current chapter and resolves it again at the next launch.
    std::string assetName;

    std::int32_t chapterId = 0;
    std::string chapterName;
    PictureRef chapterCard;
    // Eight playable levels; the first chapter has the tutorial level as a ninth.
    std::vector<AssetRef<LevelData>> levels;

    std::int32_t ChapterId() const { return chapterId; }
    const std::string& ChapterName() const { return chapterName; }
    const PictureRef& ChapterCard() const { return chapterCard; }
    const std::vector<AssetRef<LevelData>>& Levels() const { return levels; }
};
