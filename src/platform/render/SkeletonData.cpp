/*
 * Finds animations and bones by name with a linear search; the first match wins, and nullptr or -1
 * means there is none.
 */
#include "platform/render/SkeletonData.h"

namespace render {

const AnimationData* SkeletonData::FindAnimation(std::string_view animation) const {
    for (const auto& a : animations) {
        if (a.name == animation) return &a;
    }
    return nullptr;
}

int SkeletonData::FindBone(std::string_view bone) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == bone) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace render
