#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// Runs an action after a delay of real time, so it also runs while the game is paused.
// The component removes itself afterwards; if its object goes first, the action never runs.
class DelayRun : public engine::Component {
public:
    static void Execute(std::function<void()> callback, float timer, engine::GameObject* target);
    engine::Routine WaitAndExecute(std::function<void()> callback, float timer);
};
