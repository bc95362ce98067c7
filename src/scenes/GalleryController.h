#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/OutlineHighlight.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace scenes {

// Runs the gallery: the skeleton plays each of its animations in turn, the controls
// report what they do, the fill bar breathes and the tween box slides to and fro.
class GalleryController : public engine::Component {
public:
    static constexpr const char* kAnimations[] = {"idle", "win", "lose", "react", "react_lose"};

    engine::Ref<render::SkeletonAnimation> skeleton;
    engine::Ref<render::OutlineHighlight> outline;
    engine::Ref<ui::Label> animationCaption;
    engine::Ref<ui::Button> pressButton;
    engine::Ref<ui::Label> clickCount;
    engine::Ref<ui::Toggle> outlineToggle;
    engine::Ref<ui::Animator> pulse;
    engine::Ref<ui::Dropdown> dropdown;
    engine::Ref<ui::Label> chosen;
    engine::Ref<engine::GameObject> arrowClosed;
    engine::Ref<engine::GameObject> arrowOpen;
    engine::Ref<ui::Image> fill;
    engine::Ref<ui::Label> fillCaption;
    engine::Ref<engine::GameObject> tweenBox;

    int clicks() const { return clicks_; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine PlayAnimations();

    int clicks_ = 0;
    tween::Sequence slide_;
};

}  // namespace scenes
