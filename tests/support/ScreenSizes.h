#pragma once

namespace testsupport {

// The two screen shapes every picture test draws: a 16:9 phone or monitor and a 4:3 tablet.
struct ScreenSize {
    const char* name;
    int width, height;
};
inline constexpr ScreenSize kScreenSizes[] = {{"16x9", 1280, 720}, {"4x3", 1024, 768}};

}  // namespace testsupport
