/*
 * Draws a skeleton by combining the bone placements of its player with the object's transform.
 * Update moves the player on, and Draw reads the resulting pose without changing it.
 */
#include "platform/render/SkeletonAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace render {

void SkeletonAnimation::SetSkeleton(std::shared_ptr<const SkeletonData> skeleton) {
    animation_.SetSkeleton(std::move(skeleton));
    const SkeletonData* data = animation_.skeleton();
    if (data && !data->defaultAnimation.empty()) animation_.Play(data->defaultAnimation);
}

void SkeletonAnimation::Update() {
    animation_.Advance(engine::Time::deltaTime * timeScale);
}

void SkeletonAnimation::Draw(DrawContext& context) {
    const SkeletonData* data = animation_.skeleton();
    if (!data) return;
    const Affine2 world = Affine2::World(transform());
    const std::vector<Affine2> bones = animation_.BonePlacements();
    // List order puts later slots in front; slots without a picture or a valid bone are skipped.
    for (const SlotData& slot : data->slots) {
        if (!slot.sprite || slot.bone < 0 || static_cast<std::size_t>(slot.bone) >= bones.size())
            continue;
        // Read from right to left: the slot's offset, its bone, then the object in the world.
        const Affine2 place = world * bones[static_cast<std::size_t>(slot.bone)] *
                              Affine2::Place(slot.position, slot.rotation, slot.scale);
        context.DrawSprite(*slot.sprite, place, Color::Multiply(slot.color, color));
    }
}

}  // namespace render
