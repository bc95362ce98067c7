#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Handle.h"

namespace engine {

// Repeated methods on game time, for Component::Invoke and InvokeRepeating.
class InvokeScheduler {
public:
    // period <= 0 calls the method once.
    static void Add(Handle owner, std::string name, std::function<void()> method, double due,
                    double period);
    static void Cancel(Handle owner);
    static void Cancel(Handle owner, const std::string& name);
    static bool Has(Handle owner);
    static bool Has(Handle owner, const std::string& name);
    // Calls every method that is due by `gameClock`, as many times as its period fits.
    static void RunDue(double gameClock);
    static void Clear();
};

}  // namespace engine
