#pragma once

#include <memory>

// A plain object of which the game keeps one for the whole run, made with T's default
// constructor on first use.
template <class T>
class SingletonObject {
public:
    static T& Instance() {
        if (!instance) instance = std::make_unique<T>();
        return *instance;
    }
    // Forgets the instance (a fresh launch in tests); the next Instance() makes a new one.
    static void ResetInstance() { instance.reset(); }

protected:
    static inline std::unique_ptr<T> instance;
};
