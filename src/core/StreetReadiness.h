#pragma once

#include <string>
#include <string_view>
#include <vector>

// The one list of the street components' static `initializing` flags. Each street component
// adds its flag once (core cannot name street classes), and the loading screen and the game
// controller ask whether any of them is still building. A component adds itself from a
// namespace-scope initialiser in its source file, for example
//   const bool kAdded = (StreetReadiness::Add("LocationController",
//                                             [] { return LocationController::initializing; }),
//                        true);
class StreetReadiness {
public:
    using Flag = bool (*)();  // reads one component's `initializing`

    // Adds or replaces the flag of a component.
    static void Add(std::string_view component, Flag flag);
    static void Remove(std::string_view component);
    static bool AnyInitializing();
    // The components still initialising, for log lines.
    static std::vector<std::string> Initializing();
};
