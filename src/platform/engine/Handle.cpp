/*
 * Hands out slot-and-generation handles for objects and turns them back into pointers. Register
 * fills a slot, reusing the most recently freed one first; Release empties it and puts it on the
 * free list; Resolve compares generations, so a stale handle yields null.
 */
#include "platform/engine/Handle.h"

#include <vector>

namespace engine {

namespace {
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty: the null handle
    std::vector<std::uint32_t> free;
    std::uint32_t live = 0;
};

Table& table() {
    // Never freed: objects destroyed during exit still release their slots.
    static Table& t = *new Table;
    return t;
}
}  // namespace

Handle HandleTable::Register(Object* object) {
    Table& t = table();
    std::uint32_t slot;
    if (!t.free.empty()) {
        slot = t.free.back();
        t.free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    t.slots[slot].object = object;
    ++t.live;
    return {slot, t.slots[slot].generation};
}

void HandleTable::Release(Handle handle) {
    Table& t = table();
    // A null, stale or already released handle stops here, so a slot cannot enter the free list
    // twice.
    if (Resolve(handle) == nullptr) return;
    Slot& s = t.slots[handle.slot];
    s.object = nullptr;
    // After handle {3, 1} is released, the next Register on slot 3 returns {3, 2}.
    ++s.generation;  // outstanding handles to this slot stop resolving
    t.free.push_back(handle.slot);
    --t.live;
}

Object* HandleTable::Resolve(Handle handle) {
    const Table& t = table();
    if (handle.slot == 0 || handle.slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[handle.slot];
    return s.generation == handle.generation ? s.object : nullptr;
}

std::uint32_t HandleTable::LiveCount() {
    return table().live;
}

}  // namespace engine
