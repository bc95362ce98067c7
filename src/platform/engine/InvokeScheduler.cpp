/*
 * Keeps one list of named callbacks with due times on the game clock and calls those that have
 * come due. Add appends an entry, Cancel only marks the matching ones, and RunDue calls,
 * reschedules and at the end erases what is marked.
 */
#include "platform/engine/InvokeScheduler.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

namespace {
struct Invocation {
    Handle owner;
    std::string name;
    std::function<void()> method;
    double due = 0;
    double period = 0;
    bool cancelled = false;
};

std::vector<std::unique_ptr<Invocation>>& invocations() {
    // Never freed: components destroyed during exit still cancel theirs.
    static auto& list = *new std::vector<std::unique_ptr<Invocation>>;
    return list;
}

template <class Match>
void CancelWhere(Match match) {
    // Marks instead of erasing, because RunDue may be in the middle of the list, holding a
    // reference to one of these entries.
    for (auto& inv : invocations()) {
        if (match(*inv)) inv->cancelled = true;
    }
}

template <class Match>
bool AnyWhere(Match match) {
    // Cancelled entries stay in the list until RunDue sweeps it, so they must be skipped here.
    return std::any_of(invocations().begin(), invocations().end(),
                       [&](const auto& inv) { return !inv->cancelled && match(*inv); });
}
}  // namespace

void InvokeScheduler::Add(Handle owner, std::string name, std::function<void()> method, double due,
                          double period) {
    invocations().push_back(std::make_unique<Invocation>(
        Invocation{owner, std::move(name), std::move(method), due, period, false}));
}

void InvokeScheduler::Cancel(Handle owner) {
    CancelWhere([&](const Invocation& inv) { return inv.owner == owner; });
}

void InvokeScheduler::Cancel(Handle owner, const std::string& name) {
    CancelWhere([&](const Invocation& inv) { return inv.owner == owner && inv.name == name; });
}

bool InvokeScheduler::Has(Handle owner) {
    return AnyWhere([&](const Invocation& inv) { return inv.owner == owner; });
}

bool InvokeScheduler::Has(Handle owner, const std::string& name) {
    return AnyWhere([&](const Invocation& inv) { return inv.owner == owner && inv.name == name; });
}

void InvokeScheduler::RunDue(double gameClock) {
    constexpr double kEpsilon = 1e-9;
    auto& list = invocations();
    // Methods added by a call wait for the next frame; entries are stable pointers, so the
    // list may grow while it is walked.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Invocation& inv = *list[i];
        // With due 1.0, period 0.5 and a clock of 2.1, the method is called for 1.0, 1.5 and 2.0,
        // and due is left at 2.5. The owner is resolved again before each call, so a method that
        // destroys its owner ends the catch-up.
        while (!inv.cancelled && inv.due <= gameClock + kEpsilon) {
            if (HandleTable::Resolve(inv.owner) == nullptr) {
                inv.cancelled = true;
                break;
            }
            if (inv.period > 0) {
                // Stepping from the old due time, not from the clock, keeps late frames from
                // shifting the rhythm.
                inv.due += inv.period;
            } else {
                // Marked before the call, so Has no longer counts this entry while its own method
                // runs.
                inv.cancelled = true;
            }
            auto method = inv.method;  // the call may cancel, and so clear, this entry
            method();
        }
    }
    std::erase_if(list, [](const auto& inv) { return inv->cancelled; });
}

void InvokeScheduler::Clear() {
    invocations().clear();
}

}  // namespace engine
