/*
 * Holds what belongs to one pooled road mover: its lane, path, size, data and scene object. The
 * constructor fills everything in; afterwards start, end and caught can be changed directly, while
 * the remaining values have getters but no setters.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "core/data/AssetRef.h"
#include "core/data/VehicleData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vec.h"

// One pooled road mover (VehicleController::Vehicle), shared between the pool and the list of
// active movers.
class PooledVehicle {
public:
    // Several neighbouring parameters share a type, start with end and width with height, so the
    // compiler will not notice swapped arguments.
    PooledVehicle(std::int32_t lane, engine::Vec3 start, engine::Vec3 end, float width,
                  float height, AssetRef<VehicleData> data,
                  engine::Ref<engine::GameObject> vehicleObject, bool caught, bool isSubsidiary)
        : start(start),
          end(end),
          caught(caught),
          lane_(lane),
          width_(width),
          height_(height),
          data_(std::move(data)),
          vehicleObject_(vehicleObject),
          isSubsidiary_(isSubsidiary) {}

    std::int32_t lane() const { return lane_; }
    float width() const { return width_; }
    float height() const { return height_; }
    const AssetRef<VehicleData>& data() const { return data_; }
    engine::GameObject* vehicleObject() const { return vehicleObject_.get(); }
    bool isSubsidiary() const { return isSubsidiary_; }

    // Public and writable, so the path can be changed on an existing record without building a new
    // one.
    engine::Vec3 start;
    engine::Vec3 end;
    bool caught = false;

private:
    std::int32_t lane_;
    float width_;
    float height_;
    AssetRef<VehicleData> data_;
    engine::Ref<engine::GameObject> vehicleObject_;
    bool isSubsidiary_;
};
