#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

// A component of which the game wants one: Instance() returns the live one, or creates a
// scene object named after the type (T::kTypeName) with a new T on it. A destroyed
// instance tests false through its handle, so the next call makes a new one. T names the
// handle's place in the launch state as its static `instance`.
template <class T>
class SingletonSceneObject : public engine::Component {
public:
    static T& Instance() {
        if (!T::instance) {
            engine::GameObject& object = engine::GameObject::Create(T::kTypeName);
            T::instance = engine::Ref<T>(&object.AddComponent<T>());
        }
        return *T::instance.get();
    }
    static bool HasInstance() { return static_cast<bool>(T::instance); }
};
