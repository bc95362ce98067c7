#pragma once

#include <string_view>

namespace backend {

// True when an OpenGL renderer's name (GL_RENDERER) is one of the CPU-only drivers: Mesa's
// llvmpipe and softpipe, SwiftShader. Through them every frame costs the processor more than
// the game's own rasteriser does, and they keep threads of their own busy.
bool IsSoftwareGl(std::string_view glRenderer);

}  // namespace backend
