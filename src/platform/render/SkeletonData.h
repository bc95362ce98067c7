#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Vec.h"
#include "platform/render/Color.h"
#include "platform/render/Keyframes.h"
#include "platform/render/Sprite.h"

namespace render {

// A bone in its setup pose, relative to its parent bone (or to the skeleton's object).
struct BoneData {
    std::string name;
    int parent = -1;
    engine::Vec2 position;
    float rotation = 0;
    engine::Vec2 scale{1, 1};
};

// A picture carried by a bone. Slots draw in list order, later ones in front.
struct SlotData {
    std::string name;
    int bone = 0;
    std::shared_ptr<const Sprite> sprite;
    engine::Vec2 position;
    float rotation = 0;
    engine::Vec2 scale{1, 1};
    Color color;
};

// How one bone moves in an animation, as offsets from its setup pose: rotation in degrees
// (value.x) and translation are added, scale multiplies.
struct BoneTimeline {
    int bone = 0;
    Timeline rotate;
    Timeline translate;
    Timeline scale;
};

struct AnimationData {
    std::string name;
    float duration = 0;
    int playTimes = 0;      // how often it plays when asked for its default; 0 loops
    float fadeInTime = -1;  // its default fade; below 0: the skeleton's default
    std::vector<BoneTimeline> timelines;
};

// A skeleton asset: bones with shapes and named animations.
struct SkeletonData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<AnimationData> animations;
    std::string defaultAnimation;  // played when the skeleton wakes; may be empty
    float defaultFadeInTime = 0.2f;

    const AnimationData* FindAnimation(std::string_view animation) const;
    int FindBone(std::string_view bone) const;
};

}  // namespace render
