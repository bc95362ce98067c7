#pragma once

#include <cstdint>

// One numbered step of the tutorial. Steps run in ascending order of their number.
class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;

    virtual std::int32_t Id() const = 0;
    // Registers the step; false when it is refused (a duplicate, or a step already passed).
    virtual bool InitStep() = 0;
    // Makes the step current: it shows itself and begins.
    virtual void StartStep() = 0;
    // Ends the step and hands over to the next one.
    virtual void StopStep() = 0;
};
