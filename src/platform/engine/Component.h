#pragma once

#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

// Behaviour attached to a scene object. The frame loop calls the hooks:
// Awake when the object first becomes active, OnEnable/OnDisable as the component becomes
// live or stops being live, Start once before the first Update, then Update, LateUpdate and
// FixedUpdate while live, OnDestroy when it goes (if it was awoken); OnApplicationPause and
// OnApplicationResume when the game goes out of the player's view and back.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy of a running scene.
    bool isActiveAndEnabled() const;

    // Runs the routine at once up to its first wait; it then resumes between frames.
    // It ends when it returns, is stopped, this component goes or its object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

    // Repeated methods on game time: they wait while the time scale is 0 and catch up when
    // one frame spans several periods. `name` identifies them for CancelInvoke.
    void Invoke(std::string name, std::function<void()> method, float delay);
    void InvokeRepeating(std::string name, std::function<void()> method, float first, float period);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& name) const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The game lost the focus, was minimised or went to the background, and came back.
    virtual void OnApplicationPause() {}
    virtual void OnApplicationResume() {}

private:
    friend class GameObject;
    friend class World;

    using Hook = void (Component::*)();
    // Runs a hook; an exception ends that call with an error line, not the game.
    static void Call(Component& component, Hook hook, const char* hookName);

    GameObject* owner_ = nullptr;
    std::size_t worldIndex_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;   // OnEnable called and OnDisable not yet
    bool destroying_ = false;       // Destroy() was called on it
    bool destroyNotified_ = false;  // OnDestroy has run
};

}  // namespace engine
