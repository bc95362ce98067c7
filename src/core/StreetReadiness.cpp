/*
 * Keeps one name-keyed table of flag readers and calls them afresh on each question, so an answer
 * reflects the components' state at that moment.
 */
#include "core/StreetReadiness.h"

#include <map>

namespace {
std::map<std::string, StreetReadiness::Flag, std::less<>>& Flags() {
    // Built on first use, so a namespace-scope initialiser in another source file can call Add
    // whatever the start-up order.
    static std::map<std::string, StreetReadiness::Flag, std::less<>> flags;
    return flags;
}
}  // namespace

void StreetReadiness::Add(std::string_view component, Flag flag) {
    if (flag) Flags().insert_or_assign(std::string(component), flag);
}

void StreetReadiness::Remove(std::string_view component) {
    if (auto it = Flags().find(component); it != Flags().end()) Flags().erase(it);
}

bool StreetReadiness::AnyInitializing() {
    for (const auto& [name, flag] : Flags())
        if (flag()) return true;
    return false;
}

std::vector<std::string> StreetReadiness::Initializing() {
    std::vector<std::string> names;
    for (const auto& [name, flag] : Flags())
        if (flag()) names.push_back(name);
    return names;
}
