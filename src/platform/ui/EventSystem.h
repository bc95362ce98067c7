#pragma once

#include <string>
#include <vector>

#include "platform/engine/Vec.h"
#include "platform/ui/Key.h"

namespace engine {
class GameObject;
}

namespace ui {

// Routes pointers and keys to the interface of the running scene. A press goes to the
// frontmost raycast target under it (or, through a key shortcut, at the control's centre)
// and from there to the nearest object up the hierarchy that takes presses; the release
// goes to the same object, and is a click when it ends over the object that took the
// press. Each pointer (the mouse, every finger, every key) is tracked on its own.
class EventSystem {
public:
    static constexpr int kMousePointer = -1;
    static constexpr int kKeyPointerBase = 1000;

    struct InputEvent {
        // Cancel lets go of every held pointer where it was pressed (no click): the game left
        // the player's view and no release will come.
        // Text is what the keyboard typed (UTF-8), for the text field in front.
        enum class Kind { PointerDown, PointerUp, KeyDown, KeyUp, Cancel, Text };
        Kind kind;
        int pointerId = 0;
        engine::Vec2 position;  // window pixels
        Key key = Key::Space;
        std::string text = {};
    };

    // Backends queue what arrives between frames; the frame's input phase dispatches it.
    static void Queue(const InputEvent& event);
    static void DispatchQueued();
    // What is waiting for the next input phase.
    static const std::vector<InputEvent>& Queued();

    static void PointerDown(int pointerId, engine::Vec2 screen);
    static void PointerUp(int pointerId, engine::Vec2 screen);
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    // Typed text goes to the frontmost text field; Backspace erases there.
    static void TextTyped(const std::string& text);
    // A key has been pressed since the launch: the player has a keyboard, so the interface
    // may show which key does what (a touch screen shows only the controls' pictures).
    static bool KeyboardUsed();

    // The frontmost raycast target at that pixel, or null.
    static engine::GameObject* Raycast(engine::Vec2 screen);
    static bool IsPointerDown(int pointerId);
    static void ReleaseAll();

    // For tests and tools: press, release, or press and release at an object's centre,
    // as a finger would. False when the object is not on screen.
    static bool Press(engine::GameObject& object, int pointerId = 0);
    static bool Release(engine::GameObject& object, int pointerId = 0);
    static bool Click(engine::GameObject& object, int pointerId = 0);

    // Forgets pressed pointers, queued events and the keyboard's use (a fresh launch).
    static void Reset();
};

}  // namespace ui
