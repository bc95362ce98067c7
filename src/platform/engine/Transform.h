#pragma once

#include "platform/engine/Vec.h"

namespace engine {

class GameObject;

// Position, rotation about z (degrees) and scale of a scene object, relative to its parent.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition{};
    float localRotation = 0;  // degrees about z, counter-clockwise
    Vec3 localScale{1, 1, 1};

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    // The scale as seen in the world: the product of the scales up the hierarchy.
    Vec3 lossyScale() const;

    // Where a point given in this object's space lies in the world, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

private:
    GameObject& owner_;
};

}  // namespace engine
