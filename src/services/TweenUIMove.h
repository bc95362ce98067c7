#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vec.h"

// Moves an interface element along a timed path of points on real time: path 0 shows it,
// path 1 hides it. Show and Hide are bound to controls in the authoring data.
class TweenUIMove : public engine::Component {
public:
    struct Point {
        float time = 0;      // seconds from the start of the path at which the element is here
        engine::Vec2 coord;  // the element's local position here
    };
    struct Way {
        std::string name;  // a label for the authoring data only
        std::vector<Point> way;
    };

    std::vector<Way> Ways;

    // Raise an argument-out-of-range error, and move nothing, without the path or its points.
    void Show();
    void Hide();

    // The element that moves (authoring data).
    void SetElement(engine::GameObject* element) { obj = element; }

private:
    void StartPath(std::size_t index, const char* operation);
    engine::Routine UIMove(engine::Ref<engine::GameObject> obj, std::vector<Point> wayInfo);

    engine::Ref<engine::GameObject> obj;
};
