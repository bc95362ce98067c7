#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

// The bar of the start-up and loading scenes. It moves on real time towards full, so the
// player sees that something happens even while the work itself reports nothing, and it
// never runs behind the progress that the work does report.
class LoadingProgressBar : public engine::Component {
public:
    engine::Ref<ui::Image> fill;
    // Seconds in which the bar covers about two thirds of its way without reports.
    float timeConstant = 1.0f;
    // The progress the work reports (0 to 1); none when not set.
    std::function<float()> reported;

    float shown() const { return shown_; }

protected:
    void Start() override;
    void Update() override;

private:
    float elapsed_ = 0;
    float shown_ = 0;
};
