#pragma once

#include <memory>

#include "platform/render/AnimationPlayer.h"
#include "platform/render/Color.h"
#include "platform/render/Drawable.h"
#include "platform/render/SkeletonData.h"

namespace render {

// A skeleton on a scene object: its bones' pictures drawn as one item at the component's
// sorting layer and order, moved by its animation player on game time.
class SkeletonAnimation : public Drawable {
public:
    Color color;
    float timeScale = 1;

    // Takes the skeleton and plays its default animation.
    void SetSkeleton(std::shared_ptr<const SkeletonData> skeleton);
    const SkeletonData* skeleton() const { return animation_.skeleton(); }
    AnimationPlayer& animation() { return animation_; }
    const AnimationPlayer& animation() const { return animation_; }

    void Draw(DrawContext& context) override;

protected:
    void Update() override;

private:
    AnimationPlayer animation_;
};

}  // namespace render
