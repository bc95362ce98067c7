#pragma once

#include "platform/engine/Vec.h"

namespace engine {
class GameObject;
}

namespace ui {

// A pointer (the mouse, one finger, or a key standing in for a press) as a control sees it.
struct PointerEvent {
    int pointerId = 0;
    engine::Vec2 screenPosition;  // window pixels
    engine::Vec2 canvasPosition;  // canvas units, origin in the middle, y up
};

// Components that take the pointer on their object. The press and release reach every
// such component whatever state a button on the object is in; a click is a press and a
// release on the same object.
class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~IPointerUpHandler() = default;
};

class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

}  // namespace ui
