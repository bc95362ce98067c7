#pragma once

#include "platform/engine/Vec.h"
#include "platform/render/Mesh.h"

namespace render {

// Cuts a mesh to a half-plane: keeps what lies where dot(p, normal) <= limit. Fill bars
// use it to show part of a picture.
class MeshClip {
public:
    static Mesh KeepBelow(const Mesh& mesh, engine::Vec2 normal, float limit);
};

}  // namespace render
