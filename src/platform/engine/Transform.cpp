/*
 * Derives world position, rotation and scale by walking up the parents on each call. Only the
 * local values are stored, so a change to a parent shows at once in its children and no cache
 * needs refreshing.
 */
#include "platform/engine/Transform.h"

#include <numbers>

#include "platform/engine/GameObject.h"

namespace engine {

namespace {
// Turns counter-clockwise and leaves z alone: (1, 0) by 90 degrees gives about (0, 1).
Vec3 Rotate(Vec3 v, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform : nullptr;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    // The order is scale, rotate, move: (1, 0) with scale 2, rotation 90 and position (5, 0) gives
    // about (5, 2).
    const Vec3 inParent = localPosition + Rotate(Vec3::Scale(local, localScale), localRotation);
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

// Undoes the outermost parent first, then each level's move, rotation and scale. An axis scaled to
// 0 cannot be undone and yields 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* p = parent();
    const Vec3 inParent = p ? p->InverseTransformPoint(world) : world;
    const Vec3 unrotated = Rotate(inParent - localPosition, -localRotation);
    auto divide = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {divide(unrotated.x, localScale.x), divide(unrotated.y, localScale.y),
            divide(unrotated.z, localScale.z)};
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

// Angles add up without wrapping, so 270 under 180 gives 450.
float Transform::rotation() const {
    const Transform* p = parent();
    return localRotation + (p ? p->rotation() : 0.0f);
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* p = parent();
    localRotation = worldDegrees - (p ? p->rotation() : 0.0f);
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Vec3::Scale(p->lossyScale(), localScale) : localScale;
}

}  // namespace engine
