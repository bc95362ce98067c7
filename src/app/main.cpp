/*
 * Turns the command line into options, answers a parse error, --help or --version at once, and
 * otherwise hands the run to App, whose return value becomes the exit status.
 */
#include <cstdio>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "app/BrowserLoop.h"
#include "app/Options.h"
#include "platform/prefs/DataFolder.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const app::ParsedOptions parsed = app::ParseOptions(args);
    // Tested first, so a command line with an error gives status 2 even if it also asks for help.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "gassy-street: %s\n(see gassy-street --help)\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::UsageText(prefs::DataFolder::Default()).c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::fputs(app::VersionText().c_str(), stdout);
        return 0;
    }
#ifdef __EMSCRIPTEN__
    if (app::BrowserLoop::Wanted(parsed.options)) app::BrowserLoop::Start(parsed.options);
#endif
    return app::App(parsed.options).Run();
}
