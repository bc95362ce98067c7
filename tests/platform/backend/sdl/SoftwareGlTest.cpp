// Which OpenGL renderers the window leaves for the game's own rasteriser: the CPU-only ones.
#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/backend/sdl/SoftwareGl.h"

namespace {

struct GlRenderer {
    const char* name;
    bool software;
};

// GoogleTest finds this by argument-dependent lookup, so it stays in the namespace of its type.
// The quotes keep the empty name visible in a failure message.
void PrintTo(const GlRenderer& renderer, std::ostream* out) {
    *out << '"' << renderer.name << '"';
}

class SoftwareGlNames : public ::testing::TestWithParam<GlRenderer> {};

TEST_P(SoftwareGlNames, AreTheCpuOnlyDrivers) {
    EXPECT_EQ(backend::IsSoftwareGl(GetParam().name), GetParam().software) << GetParam().name;
}

// Some names are near misses: the Radeon one contains "LLVM" and the Intel one "Mesa", as software
// drivers' names do, yet both are hardware. Matching on either word alone would fail here. An
// empty name counts as hardware.
INSTANTIATE_TEST_SUITE_P(
    Renderers, SoftwareGlNames,
    ::testing::Values(GlRenderer{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
                      GlRenderer{"softpipe", true}, GlRenderer{"Google SwiftShader", true},
                      GlRenderer{"SwiftShader Device (Subzero)", true},
                      GlRenderer{"Mesa X11 Software Rasterizer", true},
                      GlRenderer{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                      GlRenderer{"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
                      GlRenderer{"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
                      GlRenderer{"virgl", false}, GlRenderer{"", false}),
    [](const ::testing::TestParamInfo<GlRenderer>& info) {
        // GoogleTest accepts letters, digits and underscores in a test name and wants each one
        // unique and not empty, so "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)" becomes
        // "AMDRadeonRX6600navi23LLVM1506DRM349".
        std::string name;
        for (const char c : std::string_view(info.param.name))
            if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        return name.empty() ? std::string("Empty") : name;
    });

}  // namespace
