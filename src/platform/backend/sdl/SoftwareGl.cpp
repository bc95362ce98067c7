/*
 * Recognises a CPU-only OpenGL driver by looking for known names anywhere in the renderer string,
 * whatever their case.
 */
#include "platform/backend/sdl/SoftwareGl.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace backend {

bool IsSoftwareGl(std::string_view glRenderer) {
    std::string name(glRenderer);
    // Taking unsigned char matters: tolower is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* driver : {"llvmpipe", "softpipe", "swiftshader", "software rasterizer"}) {
        if (name.find(driver) != std::string::npos) return true;
    }
    return false;
}

}  // namespace backend
