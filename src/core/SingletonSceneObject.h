#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

// A component of which the game wants one: Instance() returns the live one, or creates a
// scene object named after the type (T::kTypeName) with a new T on it. A destroyed
// instance tests false through its handle, so the next call makes a new one.
template <class T>
class SingletonSceneObject : public engine::Component {
public:
    static T& Instance() {
        if (!instance) {
            engine::GameObject& object = engine::GameObject::Create(T::kTypeName);
            instance = engine::Ref<T>(&object.AddComponent<T>());
        }
        return *instance.get();
    }
    static bool HasInstance() { return static_cast<bool>(instance); }

protected:
    static inline engine::Ref<T> instance;
};
