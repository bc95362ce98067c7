/*
 * Maps a type name to the parser registered for it and builds the function that adds such a
 * component to an object. Parsing happens once per record, while the returned adder can run for
 * many objects. Registering a name again replaces its parser.
 */
#include "platform/render/ComponentFactory.h"

#include <map>

#include "platform/engine/Component.h"
#include "platform/render/ContentError.h"

namespace render {

namespace {
std::map<std::string, ComponentFactory::Parser, std::less<>>& parsers() {
    // Created on first use, so it is ready even for a registration made during static
    // initialisation.
    static std::map<std::string, ComponentFactory::Parser, std::less<>> all;
    return all;
}
}  // namespace

void ComponentFactory::Register(const std::string& type, Parser parser) {
    parsers()[type] = std::move(parser);
}

bool ComponentFactory::Has(std::string_view type) {
    return parsers().find(type) != parsers().end();
}

std::vector<std::string> ComponentFactory::Types() {
    std::vector<std::string> types;
    for (const auto& [type, _] : parsers()) types.push_back(type);
    return types;
}

ComponentFactory::Adder ComponentFactory::Parse(const nlohmann::json& record,
                                                const std::string& where) {
    JsonReader r(record, where);
    const std::string type = r.String("type");
    const auto it = parsers().find(type);
    if (it == parsers().end()) r.Fail("unknown component type \"" + type + "\"");
    // A second reader adds the type to the place text, so later errors name it too.
    JsonReader members(record, where + " " + type);
    members.String("type");
    const bool enabled = members.Bool("enabled", true);
    Adder adder = it->second(members);
    members.Finish();
    if (enabled) return adder;
    // The adder is captured by value because it outlives this call; the component is added first
    // and then switched off.
    return [adder](engine::GameObject& object) -> engine::Component& {
        engine::Component& added = adder(object);
        added.SetEnabled(false);
        return added;
    };
}

}  // namespace render
