/*
 * Drives the exchange with the leaderboard service as a small state machine over one shared State.
 * The public calls only change the state or the profile; Pump lets the transport deliver answers,
 * then starts at most one due request if none is on its way and the retry time has come. Each
 * request goes through Send, whose wrapper updates reachability in Heard before the request's own
 * handler runs. Games leave the queue only when an answer settles them or the queue overflows, so
 * a lost connection means sending again. Configure must come first, as without a transport nothing
 * is sent.
 */
#include "platform/sdk/SharedLeaderboard.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/sdk/PlayerName.h"
#include "platform/sdk/ScoreIdentity.h"
#include "platform/sdk/ScoreQueue.h"

namespace sdk {

namespace {
using Json = nlohmann::json;

// Lives in memory only and is rebuilt by Configure. What must outlast a restart (identity, waiting
// name, queued games) is in the profile.
struct State {
    std::unique_ptr<HttpTransport> transport;
    std::optional<ScoreIdentity> identity;
    // False after each Configure, so a run begins by registering; the service answers 200 for a
    // player it knows and 201 for a new one.
    bool registered = false;
    bool renamePending = false;
    bool boardWanted = false;
    bool busy = false;                 // a request is on its way
    // Submit passes this to Replace, so that the replay being sent is not exchanged under its
    // number.
    std::optional<long long> sending;  // the queued game on its way
    // The time given to the latest Pump; retry times are counted from it.
    double now = 0;
    // No request is started by Pump before this time.
    double retryAt = 0;
    double retryDelay = SharedLeaderboard::kFirstRetrySeconds;
    SharedLeaderboard::Reach reach = SharedLeaderboard::Reach::Off;
    bool boardLoaded = false;
    std::vector<SharedLeaderboard::Row> top;
    std::optional<SharedLeaderboard::Row> mine;
};
State& Shared() {
    static State state;
    return state;
}

ScoreQueue Queue() {
    return ScoreQueue(prefs::Preferences::Store());
}

// The service's reason, fit for a log line: its "error" text, cut short and without
// control characters (it comes from outside).
std::string Reason(const HttpAnswer& answer) {
    // Status 0 means no HTTP answer came, so there is no body to read, only the transport's own
    // error text.
    if (answer.status == 0) return answer.error;
    std::string reason;
    const Json body = Json::parse(answer.body, nullptr, false);
    if (body.is_object() && body.contains("error") && body.at("error").is_string())
        reason = body.at("error").get<std::string>();
    reason.erase(std::remove_if(reason.begin(), reason.end(),
                                [](char c) { return static_cast<unsigned char>(c) < 0x20; }),
                 reason.end());
    constexpr std::size_t kLongest = 200;
    if (reason.size() > kLongest) reason = reason.substr(0, kLongest) + "...";
    return reason.empty() ? "no reason given" : reason;
}

// Server errors count as not there: a 503 is tried again later like a lost connection, while a 404
// goes to the request's own handler.
bool Reachable(const HttpAnswer& answer) {
    return answer.status != 0 && answer.status < 500;
}

// Every answer says whether the service is there; one that is not is tried again later,
// at intervals that double up to a few minutes.
void Heard(const HttpAnswer& answer) {
    auto& s = Shared();
    // Cleared before the request's handler runs, so that the handler can start a follow-up
    // request, as SendBoard does with SendRank.
    s.busy = false;
    s.sending.reset();
    if (Reachable(answer)) {
        if (s.reach == SharedLeaderboard::Reach::Offline)
            engine::Log::Info("Scores: the shared leaderboard answers again");
        s.reach = SharedLeaderboard::Reach::Online;
        s.retryDelay = SharedLeaderboard::kFirstRetrySeconds;
        return;
    }
    // Only the change to Offline is logged, so a long outage gives one warning and not one for
    // each attempt.
    if (s.reach != SharedLeaderboard::Reach::Offline) {
        engine::Log::Warning("Scores: the shared leaderboard cannot be reached (" + Reason(answer) +
                             "); " + std::to_string(Queue().Size()) +
                             " games wait in the profile and are sent later");
    }
    s.reach = SharedLeaderboard::Reach::Offline;
    // SendBoard drops the wish before it sends. If no board has been loaded yet, the wish is put
    // back here, or the first board would be lost with the connection.
    s.boardWanted = s.boardWanted || !s.boardLoaded;
}

void RetryLater() {
    auto& s = Shared();
    // The delay is used first and doubled after: 2, 4, 8 and so on to 256 seconds, then 300 from
    // there on. A reachable answer sets it back to 2.
    s.retryAt = s.now + s.retryDelay;
    s.retryDelay = std::min(s.retryDelay * 2, SharedLeaderboard::kLastRetrySeconds);
}

std::optional<SharedLeaderboard::Row> ReadRow(const Json& row) {
    try {
        // at() throws when a member is missing or the row is no object, and get() when the type
        // does not fit; either way the caller gets none instead of a half-filled row.
        return SharedLeaderboard::Row{row.at("rank").get<std::int64_t>(),
                                      row.at("name").get<std::string>(),
                                      row.at("experience").get<std::int64_t>()};
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

// The identity must be set; SendWhatIsDue makes sure of it before any request is built.
std::vector<std::pair<std::string, std::string>> Credentials() {
    const auto& identity = *Shared().identity;
    return {{"X-Player-Id", identity.id}, {"X-Player-Secret", identity.secret}};
}

void Send(HttpRequest request, HttpTransport::Done done) {
    Shared().busy = true;
    Shared().transport->Send(std::move(request), [done = std::move(done)](HttpAnswer answer) {
        Heard(answer);
        // The handler is not called in this case, so the game stays queued and a new name stays
        // pending for the next attempt.
        if (!Reachable(answer)) {
            RetryLater();
            return;
        }
        done(std::move(answer));
    });
}

// The service has the stored name, or has refused it for good: it waits no longer, unless
// the player chose yet another one meanwhile.
void NameAnswered(const std::string& sent) {
    auto& s = Shared();
    // If the player went from "Ann" to "Bob" while "Ann" was on its way, the names differ here,
    // the flag stays set and "Bob" is sent next.
    if (!s.identity || s.identity->name != sent) return;
    s.renamePending = false;
    ScoreIdentity::NameSent(prefs::Preferences::Store());
}

void SendRegistration() {
    const auto& identity = *Shared().identity;
    const Json body = {{"id", identity.id}, {"secret", identity.secret}, {"name", identity.name}};
    // The name is copied into the handler, because the identity's own name can change before the
    // answer comes.
    Send({"POST", "/v1/players", {}, body.dump()}, [sent = identity.name](HttpAnswer answer) {
        auto& s = Shared();
        if (answer.status == 200 || answer.status == 201) {
            s.registered = true;
            // A new player is registered under the name it has now; one the service knew
            // already keeps its old name there until the new one is sent.
            if (answer.status == 201) NameAnswered(sent);
            return;
        }
        engine::Log::Error("Scores: the shared leaderboard refused this player's identity (" +
                           std::to_string(answer.status) + ": " + Reason(answer) + ")");
        RetryLater();
    });
}

void SendName() {
    const auto& identity = *Shared().identity;
    const Json body = {{"name", identity.name}};
    Send({"PUT",
          "/v1/players/" + identity.id + "/name",
          {{"X-Player-Secret", identity.secret}},
          body.dump()},
         [sent = identity.name](HttpAnswer answer) {
             auto& s = Shared();
             // Too many requests is no verdict on the name, so it stays pending and is sent again.
             if (answer.status == 429) return RetryLater();
             if (answer.status == 401) {
                 // The next Pump registers again. A 201 then settles the pending name as well;
                 // after a 200 it is still sent on its own.
                 s.registered = false;  // the service does not know this player (any more)
                 return;
             }
             // From here on the answer is final, a refusal included: a refused name is not sent
             // again, though it remains the player's name in the profile.
             NameAnswered(sent);
             if (answer.status == 200) {
                 // The board is read again so that it can show the new name.
                 s.boardWanted = true;
                 return;
             }
             engine::Log::Warning("Scores: the new name was refused (" +
                                  std::to_string(answer.status) + ": " + Reason(answer) + ")");
         });
}

// A refusal the same game would meet again however often it were sent.
bool RefusedForGood(int status) {
    return status == 400 || status == 403 || status == 409 || status == 413 || status == 422;
}

void SendGame(const ScoreQueue::Entry& entry) {
    // Set before sending, so that a Submit from now on leaves this entry alone. Heard clears it
    // before the handler runs, which is why the handler carries its own copy of the number.
    Shared().sending = entry.number;
    Send({"POST", "/v1/games", Credentials(), entry.replay, "text/plain"},
         [number = entry.number](HttpAnswer answer) {
             auto& s = Shared();
             if (answer.status == 200) {
                 Queue().Remove(number);
                 s.boardWanted = true;
                 const Json body = Json::parse(answer.body, nullptr, false);
                 const auto figure = [&body](const char* name) {
                     // value() throws on anything but an object, hence the check. A missing or
                     // non-integer figure is logged as "?" and does not affect the credited game.
                     const Json value = body.is_object() ? body.value(name, Json()) : Json();
                     return value.is_number_integer() ? value.dump() : std::string("?");
                 };
                 engine::Log::Info("Scores: a game was verified and credited with " +
                                   figure("credited") + " experience (in all " +
                                   figure("experience") + ", rank " + figure("rank") + ")");
             } else if (RefusedForGood(answer.status)) {
                 Queue().Remove(number);
                 engine::Log::Warning("Scores: the shared leaderboard refused a game for good (" +
                                      std::to_string(answer.status) + ": " + Reason(answer) +
                                      "); it leaves the queue");
             } else if (answer.status == 401) {
                 // The game stays in the queue and goes out again after the new registration.
                 s.registered = false;  // the service does not know this player (any more)
             } else {
                 // Other answers, such as 429, say nothing final about the game, so it keeps its
                 // place.
                 RetryLater();
             }
         });
}

void SendRank() {
    Send({"GET", "/v1/players/" + Shared().identity->id, {}, {}}, [](HttpAnswer answer) {
        auto& s = Shared();
        s.mine.reset();
        if (answer.status == 200) s.mine = ReadRow(Json::parse(answer.body, nullptr, false));
        // Set only once the rank request is answered too, so BoardLoaded means that both parts
        // have been asked for. An answer other than 200 leaves the player without a row.
        s.boardLoaded = true;
    });
}

void SendBoard() {
    // Cleared before sending, so a RefreshBoard during the request sets it again and leads to
    // another read.
    Shared().boardWanted = false;
    Send({"GET", "/v1/board?limit=" + std::to_string(SharedLeaderboard::kBoardRows), {}, {}},
         [](HttpAnswer answer) {
             auto& s = Shared();
             const Json body = Json::parse(answer.body, nullptr, false);
             if (answer.status != 200 || !body.is_object() || !body.contains("players") ||
                 !body.at("players").is_array()) {
                 engine::Log::Warning("Scores: the board could not be read (" +
                                      std::to_string(answer.status) + ")");
                 return;
             }
             // The old rows go only after the new body has passed the checks; a bad answer leaves
             // the last good board in place. Rows that cannot be read are skipped.
             s.top.clear();
             for (const auto& row : body.at("players")) {
                 if (auto read = ReadRow(row)) s.top.push_back(std::move(*read));
             }
             // Sent straight from the handler, ahead of any waiting game, so that the rank follows
             // its board closely.
             SendRank();
         });
}

// What is due next: the identity first, then a new name, the waiting games, the board.
void SendWhatIsDue() {
    auto& s = Shared();
    if (!s.identity) return;
    // Registration leads because the service answers 401 to names and games of a player it does
    // not know.
    if (!s.registered) return SendRegistration();
    if (s.renamePending) return SendName();
    if (auto entry = Queue().Oldest()) return SendGame(*entry);
    if (s.boardWanted) return SendBoard();
}
}  // namespace

void SharedLeaderboard::Configure(std::unique_ptr<HttpTransport> transport) {
    Reset();
    Shared().transport = std::move(transport);
    if (!Shared().transport) return;
    // The identity is made on first use, and kept in the profile from then on.
    Shared().identity = ScoreIdentity::Ensure(prefs::Preferences::Store());
    // Picks up a rename stored in an earlier run that the service had not answered.
    Shared().renamePending =
        Shared().identity && ScoreIdentity::NameWaits(prefs::Preferences::Store());
    Shared().reach = Reach::Unknown;
}

bool SharedLeaderboard::IsOn() {
    return Shared().transport != nullptr;
}

SharedLeaderboard::Reach SharedLeaderboard::Reachability() {
    return Shared().reach;
}

void SharedLeaderboard::Submit(const std::string& replay, const std::string& street) {
    if (!IsOn()) return;
    auto queue = Queue();
    // Replace fails for an empty street, for one with no waiting entry and for the game on its
    // way; the replay then becomes a new entry.
    if (!queue.Replace(street, replay, Shared().sending)) queue.Add(replay, street);
    // With a retry due at 130 and the time at 100, this brings it to 100, so the next Pump may
    // send. The delay itself is kept, so another failure goes on from the longer interval.
    Shared().retryAt = std::min(Shared().retryAt, Shared().now);  // a new game is worth a try
}

long long SharedLeaderboard::QueuedGames() {
    return Queue().Size();
}

void SharedLeaderboard::RefreshBoard() {
    if (!IsOn()) return;
    Shared().boardWanted = true;
    Shared().retryAt = std::min(Shared().retryAt, Shared().now);
}

bool SharedLeaderboard::BoardLoaded() {
    return Shared().boardLoaded;
}

const std::vector<SharedLeaderboard::Row>& SharedLeaderboard::Top() {
    return Shared().top;
}

std::optional<SharedLeaderboard::Row> SharedLeaderboard::Mine() {
    return Shared().mine;
}

std::string SharedLeaderboard::PlayerName() {
    return Shared().identity ? Shared().identity->name : std::string();
}

bool SharedLeaderboard::NameWaits() {
    return Shared().renamePending;
}

std::string SharedLeaderboard::Rename(const std::string& name) {
    if (auto problem = PlayerName::Problem(name); !problem.empty()) return problem;
    auto& s = Shared();
    if (!s.identity) return "the shared leaderboard is off";
    // The same name again is no error, but nothing is stored or sent for it.
    if (name == s.identity->name) return {};
    ScoreIdentity::Rename(prefs::Preferences::Store(), name);
    // The new name shows at once through PlayerName, before the service has it.
    s.identity->name = name;
    s.renamePending = true;
    s.retryAt = std::min(s.retryAt, s.now);
    return {};
}

void SharedLeaderboard::Pump(double now) {
    auto& s = Shared();
    // Must be set before the transport's Pump, as handlers run in there and RetryLater counts from
    // this time.
    s.now = now;
    if (!s.transport) return;
    s.transport->Pump();
    // Checked after the answers are in: one of them may have ended the request, started another or
    // moved the retry time.
    if (s.busy || now < s.retryAt) return;
    SendWhatIsDue();
}

void SharedLeaderboard::Reset() {
    // The transport goes first: its worker stops and no answer of the old state comes in.
    Shared().transport.reset();
    // The profile is not touched, so queued games and the identity are there for the next
    // Configure.
    Shared() = State{};
}

}  // namespace sdk
