#pragma once

#include <cstdint>

namespace engine {

class Object;

// A slot in the table of live engine objects plus the generation the slot had when the
// object took it. A handle to a destroyed object never resolves, even after its slot
// has been given to a new object.
struct Handle {
    std::uint32_t slot = 0;  // 0 is the null handle
    std::uint32_t generation = 0;

    friend bool operator==(Handle a, Handle b) = default;
};

class HandleTable {
public:
    static Handle Register(Object* object);
    static void Release(Handle handle);
    static Object* Resolve(Handle handle);
    static std::uint32_t LiveCount();
};

}  // namespace engine
