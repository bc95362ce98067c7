#pragma once

#include <future>

namespace engine {

// How work that runs beside the frame loop is started with std::async: on a thread of its
// own, except in the browser build, which has no threads (they need a cross-origin isolated
// page); there the work runs when its result is first asked for.
#ifdef __EMSCRIPTEN__
inline constexpr std::launch kBackgroundLaunch = std::launch::deferred;
#else
inline constexpr std::launch kBackgroundLaunch = std::launch::async;
#endif

}  // namespace engine
