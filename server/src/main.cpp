// gassy-scores: the leaderboard service. `gassy-scores [--settings FILE]` applies the
// migrations and serves until SIGINT or SIGTERM; `gassy-scores --verify FILE` is the
// process a replay is checked in.
#include <signal.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>

#include "Migrations.h"
#include "ReplayVerifier.h"
#include "ScoreService.h"
#include "ScoreSettings.h"

int main(int argc, char** argv) {
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (first == "--verify" && argc == 3) return scores::ReplayVerifier::PlayInThisProcess(argv[2]);
    std::optional<std::filesystem::path> file;
    if (first == "--settings" && argc == 3) {
        file = argv[2];
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: gassy-scores [--settings FILE] | --verify REPLAY\n");
        return 2;
    }
    const auto loaded = scores::ScoreSettings::Load(file);
    if (!loaded.error.empty()) {
        std::fprintf(stderr, "gassy-scores: %s\n", loaded.error.c_str());
        return 2;
    }
    const scores::ScoreSettings& settings = loaded.settings;

    // The signals are waited for on this thread; the service's threads never take them.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    try {
        const int applied = scores::Migrations::Apply(settings.database, settings.migrations);
        std::fprintf(stderr, "gassy-scores: schema up to date (%d migrations applied now)\n",
                     applied);
        scores::ScoreService service(settings, std::filesystem::read_symlink("/proc/self/exe"));
        const int port = service.Start();
        if (port < 0) {
            std::fprintf(stderr, "gassy-scores: cannot listen on %s:%d\n", settings.address.c_str(),
                         settings.port);
            return 1;
        }
        std::printf("gassy-scores: listening on http://%s:%d\n", settings.address.c_str(), port);
        std::fflush(stdout);
        int signal = 0;
        sigwait(&stop, &signal);
        service.Stop();
        std::fprintf(stderr, "gassy-scores: stopped\n");
    } catch (const std::exception& e) {
        // libpq's messages name the host and database, never the password.
        std::fprintf(stderr, "gassy-scores: %s\n", e.what());
        return 1;
    }
    return 0;
}
