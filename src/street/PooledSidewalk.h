/*
 * Holds what belongs to one pooled sidewalk element: its walking path, its data, its scene object
 * and two state flags. The path, data and object are set by the constructor and have no setters,
 * while caught and react are open for users of the record to change.
 */
#pragma once

#include <memory>

#include "core/data/AssetRef.h"
#include "core/data/SidewalkElementData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vec.h"

// One pooled sidewalk element (SideWalkElementsController::Sidewalk), shared between the pool
// and the list of walking elements.
class PooledSidewalk {
public:
    // Start comes before end here, the reverse of the member order. Both are Vec3, so swapped
    // arguments would still compile.
    PooledSidewalk(engine::Vec3 elementStart, engine::Vec3 elementEnd,
                   AssetRef<SidewalkElementData> elementData,
                   engine::Ref<engine::GameObject> elementObject, bool caught)
        : caught(caught),
          elementEnd_(elementEnd),
          elementStart_(elementStart),
          elementData_(std::move(elementData)),
          elementObject_(elementObject) {}

    engine::Vec3 elementEnd() const { return elementEnd_; }
    engine::Vec3 elementStart() const { return elementStart_; }
    const AssetRef<SidewalkElementData>& elementData() const { return elementData_; }
    engine::GameObject* elementObject() const { return elementObject_.get(); }
    // Declared with the record and left at 0.
    float width() const { return width_; }
    float height() const { return height_; }

    // Because the record is shared, a change to either flag is seen by all its holders.
    bool caught = false;
    bool react = false;

private:
    engine::Vec3 elementEnd_;
    engine::Vec3 elementStart_;
    AssetRef<SidewalkElementData> elementData_;
    engine::Ref<engine::GameObject> elementObject_;
    float width_ = 0;
    float height_ = 0;
};
