#pragma once

#include <cstring>
#include <string>

namespace backend {

// A shared library loaded when a run first needs it, through SDL: the audio mixer and the
// picture writer each bring a dozen codec libraries that headless runs, tests and tools
// would otherwise load (and relocate) at every start. It stays loaded until the game ends.
class SdlRuntimeLibrary {
public:
    explicit SdlRuntimeLibrary(const char* file);

    // Sets `function` to the library's function of that name; false when there is none.
    template <class F>
    bool Bind(F*& function, const char* name) {
        void* found = Find(name);
        std::memcpy(&function, &found, sizeof function);  // object to function pointer
        return found != nullptr;
    }
    // Empty when loaded, else what went wrong.
    const std::string& error() const { return error_; }

private:
    void* Find(const char* name);

    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace backend
