/*
 * Answers the leaderboard's HTTP requests by joining the store, the replay verifier and the rate
 * limiter. The constructor sets the server's limits and registers the handlers; after that either
 * Start serves on a thread of its own or Run serves on the caller's, and Stop ends both. A request
 * that acts for a player passes the shared access check, and a submitted game is then hashed,
 * looked up, played again and credited, in that order. Handlers run at the same time on a pool of
 * threads and share the members through this, so the server must be stopped before they go.
 */
#include "ScoreService.h"

#include <charconv>
#include <chrono>
#include <cstdio>

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "Identity.h"
#include "replay/ReplayText.h"

namespace scores {

namespace {

using Json = nlohmann::json;
using Status = ReplayVerifier::Verdict::Status;

constexpr int kBoardDefault = 10;
constexpr int kBoardMax = 100;
// Bodies other than a replay are small JSON objects.
constexpr std::size_t kMaxJsonBytes = 4096;

// Sets the status and a JSON body together. The error handler below leaves a response with a body
// alone, so a reason given here reaches the client.
void Reply(httplib::Response& response, int status, const Json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

void Refuse(httplib::Response& response, int status, const std::string& reason) {
    Reply(response, status, Json{{"error", reason}});
}

// The request's JSON object, or nothing with the refusal already written.
std::optional<Json> JsonBody(const httplib::Request& request, httplib::Response& response) {
    if (request.body.size() > kMaxJsonBytes) {
        Refuse(response, 413, "the request body is too large");
        return std::nullopt;
    }
    // Without exceptions, text that does not parse gives a discarded value, which is no object
    // either: broken JSON and a valid [1] both end in the same 400.
    auto json = Json::parse(request.body, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) {
        Refuse(response, 400, "the request body is no JSON object");
        return std::nullopt;
    }
    return json;
}

// A missing key and a value of another type both come back as an empty string, so a handler judges
// the value alone and {"name": 5} does not throw.
std::string StringField(const Json& json, const char* key) {
    const auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

Json StandingJson(const ScoreStore::Standing& s) {
    return {{"rank", s.rank}, {"name", s.name}, {"experience", s.experience}};
}

}  // namespace

// The store, the verifier and the limiter are built before Routes registers the handlers that use
// them. A failure to build one throws from here, before anything is served.
ScoreService::ScoreService(const ScoreSettings& settings, std::filesystem::path verifyProgram)
    : settings_(settings),
      store_(settings.database, settings.databaseConnections),
      verifier_(std::move(verifyProgram), settings.verifyWorkers, settings.verifySeconds),
      limiter_(std::chrono::milliseconds(settings.minIntervalMs)),
      http_(std::make_unique<httplib::Server>()) {
    const int threads = settings.httpThreads;
    // The server calls this when it starts to listen and owns the pool it gets. The count is
    // copied into the lambda, as the local is gone by then.
    http_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    // A replay at most, and a little for the rest of the request.
    http_->set_payload_max_length(replay::ReplayText::kMaxBytes + 1);
    // Seconds, then microseconds. A slow or silent client holds one of the pool's threads for as
    // long as these allow.
    http_->set_read_timeout(10, 0);
    http_->set_write_timeout(10, 0);
    Routes();
}

ScoreService::~ScoreService() {
    Stop();
}

// Gives the port really bound, or -1 when binding fails. Binding is apart from listening so that
// the port is known, and a failure reported, before the thread exists.
int ScoreService::Start() {
    const int port =
        settings_.port == 0
            ? http_->bind_to_any_port(settings_.address)
            : (http_->bind_to_port(settings_.address, settings_.port) ? settings_.port : -1);
    if (port < 0) return -1;
    serving_ = std::thread([this] { http_->listen_after_bind(); });
    // Stop() must find it running, or the serving thread would never end.
    while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return port;
}

// Binds and serves in one call; false when the address cannot be bound.
bool ScoreService::Run() {
    return http_->listen(settings_.address, settings_.port);
}

void ScoreService::Stop() {
    // Stopping makes the listening call return, so the join after it can end; the other way round
    // would wait forever. A second call, such as the destructor's after an explicit Stop, finds
    // nothing to join.
    if (http_) http_->stop();
    if (serving_.joinable()) serving_.join();
}

void ScoreService::Routes() {
    // Logs the request line and status only: no headers, so no secret.
    http_->set_logger([](const httplib::Request& request, const httplib::Response& response) {
        // Refusals in the 400s are ordinary answers and leave no line; only failures of the
        // service do.
        if (response.status >= 500)
            std::fprintf(stderr, "gassy-scores: %s %s -> %d\n", request.method.c_str(),
                         request.path.c_str(), response.status);
    });
    http_->set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
            // Reached when a handler throws. The exception's text goes to stderr and the client
            // gets a general reason, so details of the database stay in the service.
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "gassy-scores: %s\n", e.what());
            } catch (...) {
            }
            Refuse(response, 503, "the leaderboard is not available now");
        });
    // The server calls this for every error status, also for those a handler has set. A body means
    // the reason is already written; without one, as for an unknown path, the status picks it.
    http_->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (!response.body.empty()) return;
        const char* reason = response.status == 404   ? "no such request"
                             : response.status == 413 ? "the request body is too large"
                                                      : "a bad request";
        Refuse(response, response.status, reason);
    });

    // The browser game's page lives at another origin: its fetches may read the answers
    // (and send the identity's headers) when that origin is set, and no other's.
    if (!settings_.pageOrigin.empty()) {
        // Copied, since the handler outlives this function.
        const std::string origin = settings_.pageOrigin;
        // Runs after routing for refusals as well as successes, so the page can also read why it
        // was refused. Vary keeps a cache from giving one origin's answer to another.
        http_->set_post_routing_handler(
            [origin](const httplib::Request&, httplib::Response& response) {
                response.set_header("Access-Control-Allow-Origin", origin);
                response.set_header("Vary", "Origin");
            });
        http_->Options(R"(/v1/.*)", [](const httplib::Request&, httplib::Response& response) {
            // Answers the preflight a browser sends before a PUT or a request with the X-Player
            // headers; the handler above adds the allowed origin. The browser may reuse the answer
            // for 600 seconds, ten minutes.
            response.status = 204;
            response.set_header("Access-Control-Allow-Methods", "GET, POST, PUT");
            response.set_header("Access-Control-Allow-Headers",
                                "Content-Type, X-Player-Id, X-Player-Secret");
            response.set_header("Access-Control-Max-Age", "600");
        });
    }

    // Registration: the game's own identifier and secret, and a display name.
    http_->Post("/v1/players", [this](const httplib::Request& request,
                                      httplib::Response& response) {
        const auto body = JsonBody(request, response);
        if (!body) return;
        const std::string id = StringField(*body, "id"), secret = StringField(*body, "secret"),
                          name = StringField(*body, "name");
        if (!Identity::IsId(id) || !Identity::IsSecret(secret))
            return Refuse(response, 400, "an identity is 32 and a secret 64 lower-case hex digits");
        if (const auto problem = Identity::NameProblem(name); !problem.empty())
            return Refuse(response, 400, problem);
        bool created = false;
        // Only the secret's hash goes to the store. The flag parts a new identity (201) from one
        // that was there with the same secret (200), so a game may repeat its registration after a
        // lost answer.
        switch (store_.Register(id, Identity::Hash(secret), name, created)) {
            case ScoreStore::Access::Granted:
                return Reply(response, created ? 201 : 200, Json{{"id", id}});
            case ScoreStore::Access::WrongSecret:
                return Refuse(response, 403, "this identity has another secret");
            case ScoreStore::Access::UnknownPlayer:
                // Not an expected outcome of registering; it falls through to the 503 below.
                break;
        }
        Refuse(response, 503, "the leaderboard is not available now");
    });

    // Every other request of a player names it and proves it with the secret.
    const auto access = [this](const httplib::Request& request, httplib::Response& response,
                               const std::string& id) {
        const std::string secret = request.get_header_value("X-Player-Secret");
        // The form is checked first, so a malformed identity costs no database query.
        if (!Identity::IsId(id) || !Identity::IsSecret(secret)) {
            Refuse(response, 401, "an identity and its secret are needed");
            return false;
        }
        switch (store_.Check(id, Identity::Hash(secret))) {
            case ScoreStore::Access::Granted:
                break;
            case ScoreStore::Access::UnknownPlayer:
                Refuse(response, 401, "unknown player");
                return false;
            case ScoreStore::Access::WrongSecret:
                Refuse(response, 403, "wrong secret");
                return false;
        }
        // Comes after the secret, so a request with a wrong one does not use up the player's
        // interval. Renames and games share it: with 5000 ms, a game at 0 s makes a rename at 3 s
        // a 429, but that refusal does not restart the wait, and one at 5 s passes.
        if (!limiter_.Allow(id)) {
            Refuse(response, 429, "too many requests; try again in a moment");
            return false;
        }
        return true;
    };

    http_->Put(R"(/v1/players/([0-9a-f]{32})/name)",
               [this, access](const httplib::Request& request, httplib::Response& response) {
                   const std::string id = request.matches[1];
                   // Body and name are checked before access, so a name that cannot be used does
                   // not cost the player an interval.
                   const auto body = JsonBody(request, response);
                   if (!body) return;
                   const std::string name = StringField(*body, "name");
                   if (const auto problem = Identity::NameProblem(name); !problem.empty())
                       return Refuse(response, 400, problem);
                   if (!access(request, response, id)) return;
                   store_.Rename(id, name);
                   Reply(response, 200, Json{{"name", name}});
               });

    // A finished game: its replay is played here, and only what it earns is credited.
    http_->Post("/v1/games",
                [this, access](const httplib::Request& request, httplib::Response& response) {
                    const std::string id = request.get_header_value("X-Player-Id");
                    if (!access(request, response, id)) return;
                    // The hash of the exact bytes sent is the game's identity: the same replay
                    // sent again, by this player or another, is found by it.
                    const std::string replayHash = Identity::Hash(request.body);
                    // An early way out that saves playing a known game again. It does not settle
                    // the matter: two equal requests can both pass here, and Credit has the last
                    // word below.
                    if (store_.IsCredited(replayHash))
                        return Refuse(response, 409, "this game has been credited already");
                    const auto verdict = verifier_.Verify(request.body);
                    // 400 is for text that cannot be read as a replay with a result, 422 for one
                    // that was read but not confirmed.
                    switch (verdict.status) {
                        case Status::Malformed:
                            return Refuse(response, 400, verdict.reason);
                        case Status::Incompatible:
                        case Status::Mismatch:
                            return Refuse(response, 422, verdict.reason);
                        case Status::Failed:
                            return Refuse(response, 422, verdict.reason);
                        case Status::Verified:
                            break;
                    }
                    const replay::Replay& r = *verdict.replay;
                    // Filled by position, so the order must follow the fields of ScoreStore::Game.
                    // Outcome, points and experience come from the game as played here, the rest
                    // from the replay. Negative experience counts as 0, so a game cannot lower a
                    // total.
                    ScoreStore::Game game{replayHash,
                                          id,
                                          r.recordGame,
                                          r.chapter,
                                          r.level,
                                          verdict.result.won,
                                          verdict.result.points,
                                          std::max(0, verdict.result.experience),
                                          r.FrameCount(),
                                          r.seed,
                                          r.clocks.frame};
                    const auto credited = store_.Credit(game);
                    if (!credited)
                        return Refuse(response, 409, "this game has been credited already");
                    // Asked after crediting, so the rank takes this game into account; 0 stands
                    // for no standing.
                    const auto standing = store_.StandingOf(id);
                    Reply(response, 200,
                          Json{{"credited", credited->experience},
                               {"experience", credited->total},
                               {"rank", standing ? standing->rank : 0}});
                });

    http_->Get("/v1/board", [this](const httplib::Request& request, httplib::Response& response) {
        int limit = kBoardDefault;
        if (request.has_param("limit")) {
            const std::string text = request.get_param_value("limit");
            // The whole text must be a number from 1 to 100: "25" passes, while "25x" stops early,
            // an empty value does not parse, and "0" and "101" are out of range. Without the
            // parameter the limit stays 10.
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), limit);
            if (ec != std::errc{} || end != text.data() + text.size() || limit < 1 ||
                limit > kBoardMax)
                return Refuse(response, 400, fmt::format("limit is 1 to {}", kBoardMax));
        }
        // Starts as an array, so an empty board is sent as [] and not as null.
        Json players = Json::array();
        for (const auto& standing : store_.Board(limit)) players.push_back(StandingJson(standing));
        Reply(response, 200, Json{{"players", players}});
    });

    http_->Get(R"(/v1/players/([0-9a-f]{32}))",
               [this](const httplib::Request& request, httplib::Response& response) {
                   // Needs no secret: a standing holds just the rank, name and experience that the
                   // board shows as well.
                   const auto standing = store_.StandingOf(request.matches[1]);
                   if (!standing) return Refuse(response, 404, "unknown player");
                   Reply(response, 200, StandingJson(*standing));
               });

    http_->Get("/v1/records", [this](const httplib::Request&, httplib::Response& response) {
        // An array from the start, as for the board, so no records gives [].
        Json records = Json::array();
        for (const auto& best : store_.RecordBests())
            records.push_back(
                {{"chapter", best.chapter}, {"name", best.name}, {"score", best.score}});
        Reply(response, 200, Json{{"records", records}});
    });
}

}  // namespace scores
