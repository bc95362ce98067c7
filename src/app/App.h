#pragma once

#include <memory>

#include "app/Options.h"
#include "platform/backend/headless/Backend.h"

namespace app {

// The game's one frame loop: sets up the random source, the profile store and the scenes,
// then steps the world once per frame until the player quits or the frame limit is reached.
class App {
public:
    explicit App(Options options);

    // Returns the process exit code.
    int Run();

private:
    std::unique_ptr<backend::Backend> MakeBackend() const;
    std::optional<long long> FrameLimit() const;

    Options options_;
};

}  // namespace app
