#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/render/ComponentFactory.h"
#include "platform/render/JsonReader.h"

namespace render {

// One plain setting of a component kind: its member name in a template, the component's
// member it sets, and its value when the template leaves it out.
template <class Owner, class Value>
struct Setting {
    std::string_view name;
    Value Owner::*member;
    Value fallback;
};

template <class Owner, class Value>
Setting(const char*, Value Owner::*, std::type_identity_t<Value>) -> Setting<Owner, Value>;

struct NothingMore {
    void operator()(const auto&) const {}
};

// A parser's answer for component kind C from a table of its settings: the settings are
// read now, when the content loads, so a mistake shows at once; each instance gets the
// component with them set, and then `more` for what a table does not say (links, sorting,
// a first animation).
template <class C, class... Settings, class More = NothingMore>
ComponentFactory::Adder Adding(JsonReader& r, const std::tuple<Settings...>& table,
                               More more = {}) {
    // Braces read the settings in the table's order.
    auto values = std::apply(
        [&r](const auto&... s) { return std::tuple{r.Read(s.name, s.fallback)...}; }, table);
    return [table, values, more](engine::GameObject& object) -> engine::Component& {
        auto& c = object.AddComponent<C>();
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            ((c.*std::get<I>(table).member = std::get<I>(values)), ...);
        }
        (std::index_sequence_for<Settings...>{});
        more(c);
        return c;
    };
}

}  // namespace render
