#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"
#include "platform/render/AnimatorController.h"

namespace ui {

// Plays an animation controller on its object: the current state moves the object by
// offsets from where it rested when the animator woke, and boolean parameters switch
// states through the controller's transitions. Runs on real time by default, so interface
// animations play while the game is paused.
class Animator : public engine::Component {
public:
    bool useUnscaledTime = true;

    void SetController(std::shared_ptr<const render::AnimatorController> controller);
    const render::AnimatorController* controller() const { return controller_.get(); }

    // The hash that stands for a parameter name (stable: FNV-1a of the name's bytes).
    static std::int32_t StringToHash(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetBool(std::int32_t hash, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(std::int32_t hash) const;

    const std::string& currentState() const;
    float stateTime() const { return stateTime_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Enter(const render::AnimatorController::State* state);
    void FollowTransitions();
    void Apply();

    std::shared_ptr<const render::AnimatorController> controller_;
    std::map<std::int32_t, bool> values_;
    const render::AnimatorController::State* state_ = nullptr;
    float stateTime_ = 0;
    bool rested_ = false;
    engine::Vec3 restPosition_;
    float restRotation_ = 0;
    engine::Vec3 restScale_{1, 1, 1};
    bool movedLast_ = false;
    bool turnedLast_ = false;
    bool scaledLast_ = false;
};

}  // namespace ui
