#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// What the game asks of the application around it: to quit, and to open a web address in
// the system's browser. The window backend installs the real opener; without one (headless
// runs, tests) an address is kept in `OpenedUrls()` and written to the log.
class Application {
public:
    using UrlOpener = std::function<bool(const std::string& url)>;

    // The frame loop ends after the current frame.
    static void Quit();
    [[nodiscard]] static bool QuitRequested();

    // True when a browser took the address; false (with a log line) when the address is
    // empty, no browser is installed in this run or the browser refused it.
    static bool OpenURL(const std::string& url);
    static void SetUrlOpener(UrlOpener opener);
    // Every address asked for in this run, in order, whether a browser opened it or not.
    [[nodiscard]] static const std::vector<std::string>& OpenedUrls();

    // Back to launch: no quit asked, no address opened; the opener stays.
    static void Reset();
};

}  // namespace engine
