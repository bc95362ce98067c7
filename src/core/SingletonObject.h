#pragma once

#include <type_traits>

// A plain single-instance base: `Instance()` is the one T, made with its default constructor
// the first time it is asked for. A T keeps no state of its own: what outlives a scene is in
// the launch state.
template <class T>
class SingletonObject {
public:
    static T& Instance() {
        static_assert(std::is_empty_v<T>, "a singleton's state belongs in the launch state");
        static T instance;
        return instance;
    }

protected:
    SingletonObject() = default;
};
