#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/render/JsonReader.h"
#include "platform/render/Keyframes.h"

namespace render {

// Reads a list of keys [time, value...] with `values` numbers after the time and an
// optional easing ("linear", "smooth", "stepped"); an absent list is an empty timeline.
class TimelineParser {
public:
    static Timeline Parse(const nlohmann::json* keys, int values, JsonReader& owner,
                          const std::string& what);
};

}  // namespace render
