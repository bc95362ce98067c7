#pragma once

#include <memory>

// A plain single-instance base: `Instance()` creates the one T with its default constructor
// the first time it is asked for, and keeps it for the rest of the run.
template <class T>
class SingletonObject {
public:
    static T& Instance() {
        if (!instance) instance = std::make_unique<T>();
        return *instance;
    }

protected:
    SingletonObject() = default;

    static inline std::unique_ptr<T> instance;
};
