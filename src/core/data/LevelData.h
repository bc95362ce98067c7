/*
 * Holds the settings and tasks of one level as plain data, which ChapterData shares through
 * read-only references. The accessors return the fields unchanged. TutorialType is written with a
 * leading :: because the accessor of the same name hides the enumeration inside the struct.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/data/AssetRef.h"
#include "core/data/GameEnums.h"
#include "core/data/TaskData.h"

// One level of a chapter.
struct LevelData {
    std::int32_t levelId = 0;
    std::int32_t chapterId = 0;
    bool fartButtonDisabled = false;
    bool stealthFartButtonDisabled = false;
    bool subsidiaryCharacterDisabled = false;
    bool sidewalkElementsDisabled = false;  // carried without an accessor
    float vehicleMultiplier = 1.0f;
    ::TutorialType tutorialType = ::TutorialType::None;
    std::int32_t points = 0;
    // Copying a level copies the references, not the tasks, so both copies share the same records.
    std::vector<AssetRef<TaskData>> tasks;

    std::int32_t LevelId() const { return levelId; }
    std::int32_t ChapterId() const { return chapterId; }
    bool FartButtonDisabled() const { return fartButtonDisabled; }
    bool StealthFartButtonDisabled() const { return stealthFartButtonDisabled; }
    bool SubsidiaryCharacterDisabled() const { return subsidiaryCharacterDisabled; }
    float VehicleMultiplier() const { return vehicleMultiplier; }
    ::TutorialType TutorialType() const { return tutorialType; }
    std::int32_t Points() const { return points; }
    // Returned by reference, so the result is valid only while this level exists.
    const std::vector<AssetRef<TaskData>>& Tasks() const { return tasks; }
};
