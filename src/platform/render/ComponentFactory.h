#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/JsonReader.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace render {

// The component kinds that templates may name. Each module registers its kinds once at
// start-up: a parser reads a component's members when the content loads (so mistakes
// show at once) and returns what adds the component to each new instance.
class ComponentFactory {
public:
    using Adder = std::function<engine::Component&(engine::GameObject&)>;
    using Parser = std::function<Adder(JsonReader& members)>;

    static void Register(const std::string& type, Parser parser);
    static bool Has(std::string_view type);
    static std::vector<std::string> Types();
    // `record` is {"type": kind, "enabled": bool (optional), members...}; throws
    // ContentError naming `where`.
    static Adder Parse(const nlohmann::json& record, const std::string& where);
};

}  // namespace render
