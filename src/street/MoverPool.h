#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/AssetRef.h"
#include "core/data/TaskData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Vec.h"

// What the road's and the pavement's controllers share while they build their pools of
// movers.
namespace street {

// Where a pooled mover waits, out of sight left of the street, until it is sent out.
inline const engine::Vec3 kPoolPlace{-50, 0, 0};

struct PoolObject {
    engine::GameObject* object = nullptr;
    engine::Vec2 size;  // of its box collider; zero without one
};

// One mover for `pool`'s pool, parked inactive under it at the pool place: built from
// `source`, or, when the data names none, an empty object called `name`. A missing template
// or box collider is an error line tagged `tag` (`what` names the mover), never a lost mover.
PoolObject MakePoolObject(engine::GameObject& pool, const AssetRef<engine::ObjectTemplate>& source,
                          const std::string& name, std::string_view tag, std::string_view what);

// The tasks of the level being played: none outside a levels game, or when the selected
// level is not in the chapter.
std::vector<AssetRef<TaskData>> TasksOfTheLevelPlayed();

}  // namespace street
