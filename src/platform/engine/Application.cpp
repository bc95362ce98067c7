/*
 * Holds the quit flag, the URL opener and the requested addresses in one process-wide state;
 * quitting only raises the flag, which a loop has to poll.
 */
#include "platform/engine/Application.h"

#include "platform/engine/Log.h"

namespace engine {

namespace {
struct State {
    bool quit = false;
    Application::UrlOpener opener;
    std::vector<std::string> opened;
};

// Built on the first call, so initialisers of other statics can use it safely in any order.
State& Shared() {
    static State state;
    return state;
}
}  // namespace

void Application::Quit() {
    Log::Info("Application: quit");
    Shared().quit = true;
}

bool Application::QuitRequested() {
    return Shared().quit;
}

bool Application::OpenURL(const std::string& url) {
    State& s = Shared();
    // Recorded before the checks, so asking twice for one address lists it twice.
    s.opened.push_back(url);
    if (url.empty()) {
        Log::Warning("Application: no address to open (the build setting is empty)");
        return false;
    }
    if (!s.opener) {
        Log::Info("Application: no browser in this run; the address would open: " + url);
        return false;
    }
    if (s.opener(url)) return true;
    Log::Warning("Application: the browser could not open " + url);
    return false;
}

// An empty function uninstalls the opener, and OpenURL then only logs.
void Application::SetUrlOpener(UrlOpener opener) {
    Shared().opener = std::move(opener);
}

const std::vector<std::string>& Application::OpenedUrls() {
    return Shared().opened;
}

void Application::Reset() {
    Shared().quit = false;
    Shared().opened.clear();
}

}  // namespace engine
