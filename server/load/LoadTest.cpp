// gassy-scores-load: a bounded load on a running score service over the loopback address.
// Registers a player for every few replays, then many clients at once send every replay
// (and some of them a second time) and read the board; at the end it checks that every
// accepted game was credited exactly once, and prints requests per second, latencies and
// replays checked per second.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// Only replays has no usable default. Zero is allowed for the last three: no reads, no duplicates,
// and the machine's hardware thread count as the number of workers.
struct Options {
    std::string host = "127.0.0.1";
    int port = 8017;
    std::filesystem::path replays;
    int clients = 32;
    int gamesPerPlayer = 5;
    int readsPerGame = 1;
    int duplicateEvery = 10;  // every tenth replay is sent twice
    int workers = 0;          // the service's replay workers, for the per-core figure
};

struct Task {
    enum class Kind { Submit, Board, Standing } kind;
    std::size_t game = 0;  // index into the replays (Submit) or a player (Standing)
};

// The result of one request. Status is -1 when no HTTP answer came back, and credited stays 0
// unless a submission was answered with 200.
struct Outcome {
    Task::Kind kind;
    int status;
    double ms;
    std::size_t game;
    long long credited;
};

// The id depends on n alone, so each run uses the same players: n = 1 gives 24 zeros and then
// 10ad0001. The final check compares absolute totals, so it holds only if these players start
// without experience.
std::string Player(std::size_t n) {
    return fmt::format("{:032x}", 0x10ad0000 + n);
}
std::string Secret(std::size_t n) {
    return fmt::format("{:064x}", 0x5ec0000 + n);
}

// Takes a copy, so sorting leaves the caller's list as it was. The index is rounded down: for 10
// values and p = 0.99, 8.91 becomes index 8, the second largest. An empty list gives 0.
double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

bool Parse(int argc, char** argv, Options& o) {
    // Reads flag and value in pairs. A last flag without a value is not reached here, but it makes
    // argc even, which the return below refuses.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--port")
            o.port = std::stoi(value);
        else if (flag == "--replays")
            o.replays = value;
        else if (flag == "--clients")
            o.clients = std::stoi(value);
        else if (flag == "--games-per-player")
            o.gamesPerPlayer = std::stoi(value);
        else if (flag == "--reads-per-game")
            o.readsPerGame = std::stoi(value);
        else if (flag == "--duplicate-every")
            o.duplicateEvery = std::stoi(value);
        else if (flag == "--workers")
            o.workers = std::stoi(value);
        else
            return false;
    }
    return argc % 2 == 1 && !o.replays.empty() && o.clients > 0 && o.gamesPerPlayer > 0;
}

}  // namespace

// Exits with 0 when every game was credited exactly once, 1 when registering or that check failed,
// and 2 for bad arguments or a folder without replays.
int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: gassy-scores-load --replays DIR [--port N] [--clients N] "
                     "[--games-per-player N] [--reads-per-game N] [--duplicate-every N] "
                     "[--workers N]\n");
        return 2;
    }
    std::vector<std::string> replays;
    for (const auto& entry : std::filesystem::directory_iterator(o.replays)) {
        if (entry.path().extension() != ".replay") continue;
        // Binary mode keeps the bytes as stored, so line ends reach the service unchanged.
        std::ifstream in(entry.path(), std::ios::binary);
        replays.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (replays.empty()) {
        std::fprintf(stderr, "gassy-scores-load: no replays in %s\n", o.replays.c_str());
        return 2;
    }
    // Rounded up: 12 replays at 5 per player need (12 + 4) / 5 = 3 players. The owner is then
    // dealt in turn, so games 0, 3, 6 and 9 go to player 0 and nobody gets more than
    // gamesPerPlayer.
    const std::size_t players = (replays.size() + o.gamesPerPlayer - 1) / o.gamesPerPlayer;
    const auto owner = [&](std::size_t game) { return game % players; };

    httplib::Client setup(o.host, o.port);
    // Done one by one before any client starts, since submissions carry these ids and secrets. The
    // first failure ends the run.
    for (std::size_t p = 0; p < players; ++p) {
        const auto r = setup.Post(
            "/v1/players",
            Json{{"id", Player(p)}, {"secret", Secret(p)}, {"name", fmt::format("Load {}", p)}}
                .dump(),
            "application/json");
        if (!r || (r->status != 201 && r->status != 200)) {
            std::fprintf(stderr, "gassy-scores-load: registering failed (%d)\n",
                         r ? r->status : -1);
            return 1;
        }
    }

    std::vector<Task> tasks;
    for (std::size_t g = 0; g < replays.size(); ++g) {
        tasks.push_back({Task::Kind::Submit, g});
        // With the default of 10, games 0, 10, 20 and so on get a second, identical submission.
        if (o.duplicateEvery > 0 && g % o.duplicateEvery == 0)
            tasks.push_back({Task::Kind::Submit, g});
        // Even reads ask for the board and odd ones for a player's standing, so standings are only
        // requested from two reads per game upwards.
        for (int r = 0; r < o.readsPerGame; ++r)
            tasks.push_back({r % 2 ? Task::Kind::Standing : Task::Kind::Board, owner(g)});
    }
    // The fixed seed gives the same order on each run with the same library and inputs. Shuffling
    // separates the twins of a duplicate, which may then arrive apart or at the same time.
    std::shuffle(tasks.begin(), tasks.end(), std::mt19937(20270101));

    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::vector<Outcome> outcomes;
    outcomes.reserve(tasks.size());
    const auto started = Clock::now();
    std::vector<std::thread> clients;
    for (int c = 0; c < o.clients; ++c) {
        // The threads capture main's locals by reference, which is sound because they are all
        // joined before those locals are read again or go away.
        clients.emplace_back([&] {
            httplib::Client client(o.host, o.port);
            client.set_keep_alive(true);
            client.set_read_timeout(300, 0);
            std::vector<Outcome> mine;
            // The atomic increment hands each index to exactly one client. A client stops at its
            // first index past the end, so next finishes above tasks.size().
            for (std::size_t i; (i = next++) < tasks.size();) {
                const Task& t = tasks[i];
                const auto begun = Clock::now();
                // Used by submissions only. For the other kinds game is already a player number.
                const std::size_t p = owner(t.game);
                httplib::Result r =
                    t.kind == Task::Kind::Submit
                        ? client.Post("/v1/games",
                                      {{"X-Player-Id", Player(p)}, {"X-Player-Secret", Secret(p)}},
                                      replays[t.game], "text/plain")
                    : t.kind == Task::Kind::Board
                        ? client.Get("/v1/board?limit=10")
                        : client.Get(("/v1/players/" + Player(t.game)).c_str());
                const double ms =
                    std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
                long long credited = 0;
                if (r && r->status == 200 && t.kind == Task::Kind::Submit)
                    credited = Json::parse(r->body).value("credited", 0LL);
                mine.push_back({t.kind, r ? r->status : -1, ms, t.game, credited});
            }
            // Each client merges its own list once at the end, so the lock adds nothing to the
            // measured latencies.
            const std::lock_guard lock(mutex);
            outcomes.insert(outcomes.end(), mine.begin(), mine.end());
        });
    }
    for (auto& c : clients) c.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();

    // Exactly once: each game accepted at most once, each player's total the sum of them.
    std::map<int, int> statuses;
    // Indexed by game and by player. Twins of a duplicate share one slot, which is how a double
    // acceptance shows up as 2.
    std::vector<int> accepted(replays.size(), 0);
    std::vector<long long> expected(players, 0);
    std::vector<double> all, submits, reads;
    long long checked = 0;
    for (const Outcome& out : outcomes) {
        ++statuses[out.status];
        all.push_back(out.ms);
        if (out.kind == Task::Kind::Submit) {
            submits.push_back(out.ms);
            if (out.status == 200) {
                ++accepted[out.game];
                expected[owner(out.game)] += out.credited;
            }
            // Only 200 and 422 count as a checked replay; other answers and failed connections are
            // left out of that rate.
            if (out.status == 200 || out.status == 422) ++checked;
        } else {
            reads.push_back(out.ms);
        }
    }
    // A game with no 200 at all counts as never, whatever the reason, so a single refused replay
    // is enough to fail the run.
    int twice = 0, never = 0, wrongTotals = 0;
    for (int a : accepted) {
        twice += a > 1;
        never += a == 0;
    }
    for (std::size_t p = 0; p < players; ++p) {
        const auto r = setup.Get(("/v1/players/" + Player(p)).c_str());
        // The answer is tested before its body is parsed. A missing experience field reads as -1,
        // so it does not pass for a total of 0.
        if (!r || r->status != 200 || Json::parse(r->body).value("experience", -1LL) != expected[p])
            ++wrongTotals;
    }
    const unsigned cores = std::thread::hardware_concurrency();
    const int workers = o.workers > 0 ? o.workers : static_cast<int>(cores);
    std::printf(
        "load: %zu requests (%zu submissions of %zu games, %zu board reads) from %d "
        "clients in %.2f s\n",
        outcomes.size(), submits.size(), replays.size(), reads.size(), o.clients, seconds);
    std::printf(
        "load: %.0f requests/s; latency p50 %.1f ms, p99 %.1f ms (submissions p50 %.1f "
        "ms, p99 %.1f ms; reads p50 %.1f ms, p99 %.1f ms)\n",
        static_cast<double>(outcomes.size()) / seconds, Percentile(all, 0.5), Percentile(all, 0.99),
        Percentile(submits, 0.5), Percentile(submits, 0.99), Percentile(reads, 0.5),
        Percentile(reads, 0.99));
    // For example, 600 replays checked in 10 s by 8 workers print as 60.0 per second and 7.5 per
    // worker.
    std::printf(
        "load: %lld replays checked, %.1f per second, %.1f per second per replay worker "
        "(%d workers on %u cores)\n",
        checked, static_cast<double>(checked) / seconds,
        static_cast<double>(checked) / seconds / workers, workers, cores);
    std::string codes;
    // The map is sorted by status, so requests without an answer come first, as in " -1x2 200x90".
    for (const auto& [status, count] : statuses) codes += fmt::format(" {}x{}", status, count);
    std::printf("load: statuses%s\n", codes.c_str());
    std::printf(
        "load: credited exactly once: %s (%d games accepted twice, %d never, %d players "
        "with another total than their accepted games)\n",
        twice == 0 && never == 0 && wrongTotals == 0 ? "yes" : "NO", twice, never, wrongTotals);
    return twice == 0 && never == 0 && wrongTotals == 0 ? 0 : 1;
}
