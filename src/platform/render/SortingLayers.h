#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace render {

// The project's one ordered list of sorting layers; a later layer draws in front of an
// earlier one. The street needs the back lane ("First Layer Vehicles") behind the front
// lane ("Second Layer Vehicles") and the pavement ("Other Level Background Items") in front
// of both; characters and effects come last.
class SortingLayers {
public:
    static const std::vector<std::string>& Names();
    // Position in the list; "Default" (0) for an unknown name, which is logged once.
    static int IndexOf(std::string_view name);
    static bool Exists(std::string_view name);
};

}  // namespace render
