/*
 * Reads a list of [time, value...] keys, each with an optional easing name at its end, into a
 * Timeline. A null list gives an empty timeline, and a malformed key goes to the reader's Fail.
 */
#include "platform/render/TimelineParser.h"

namespace render {

Timeline TimelineParser::Parse(const nlohmann::json* keys, int values, JsonReader& r,
                               const std::string& what) {
    Timeline tl;
    if (!keys) return tl;
    if (!keys->is_array()) r.Fail("\"" + what + "\" must be a list of keys");
    // With two values a key is [time, x, y], so count is 3 and a fourth entry is the easing.
    const auto count = static_cast<std::size_t>(values + 1);
    for (const nlohmann::json& k : *keys) {
        if (!k.is_array() || (k.size() != count && k.size() != count + 1)) {
            r.Fail("\"" + what + "\" key " + k.dump() + " has the wrong number of values");
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (!k[i].is_number()) r.Fail("\"" + what + "\" key " + k.dump() + " is not numeric");
        }
        Keyframe key;
        key.time = k[0].get<float>();
        key.value = {k[1].get<float>(), values > 1 ? k[2].get<float>() : 0.0f};
        if (k.size() == count + 1) {
            const nlohmann::json& e = k.back();
            if (e == "smooth") {
                key.easing = Easing::Smooth;
            } else if (e == "stepped") {
                key.easing = Easing::Stepped;
            } else if (e != "linear") {
                r.Fail("\"" + what + "\" key " + k.dump() + " has an unknown easing");
            }
        }
        // Equal times pass; only a step back in time is refused.
        if (!tl.keys.empty() && key.time < tl.keys.back().time)
            r.Fail("\"" + what + "\" keys are not in time order");
        tl.keys.push_back(key);
    }
    return tl;
}

}  // namespace render
