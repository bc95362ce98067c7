#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "street/TaskRows.h"

// A result panel closes up around its task rows, so the rows a game did not use (the whole
// list when it shows none) leave no empty band: what stands above the list moves down and
// what stands below it moves up by half the unused height each, and the panel is that much
// shorter. The places the layout gave are kept, so a panel shown again (after a continue)
// closes up from them.
class ResultPanelFit {
public:
    void Apply(engine::GameObject* body, engine::GameObject* objectives, const TaskRows& rows);
    // The height left unused by `rows` in `objectives`, in canvas units.
    static float UnusedHeight(const engine::GameObject& objectives, const TaskRows& rows);

private:
    struct Part {
        engine::Ref<engine::GameObject> object;
        float y = 0;
    };
    std::vector<Part> authored_;  // every child of the body as the layout placed it
    float bodyHeight_ = 0;
};
