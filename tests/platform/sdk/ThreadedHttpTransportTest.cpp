// The desktop transport going away while a request hangs, as when the player quits: it
// returns at once, and the request it leaves behind still ends and closes its connection.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/ThreadedHttpTransport.h"

namespace {

// Only a guard against a hang: a state that has not come after this fails the test.
constexpr auto kPatience = std::chrono::seconds(60);
// Longer than any test runs: a transport that waited for its request would never return.
constexpr std::time_t kForever = 24 * 3600;

// The kernel's states of a TCP socket, as /proc/net/tcp writes them.
constexpr int kEstablished = 0x01, kSynSent = 0x02, kCloseWait = 0x08;

struct TcpSocket {
    int localPort, remotePort, state;
    long received;  // bytes waiting to be read
};

// The machine's IPv4 TCP sockets: what a service's socket shows of a client it never reads.
std::vector<TcpSocket> TcpSockets() {
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);  // the heading
    std::vector<TcpSocket> sockets;
    while (std::getline(table, line)) {
        std::istringstream words(line);
        std::string slot, local, remote, state, queues;
        words >> slot >> local >> remote >> state >> queues;
        const auto port = [](const std::string& address) {
            return std::stoi(address.substr(address.find(':') + 1), nullptr, 16);
        };
        sockets.push_back({port(local), port(remote), std::stoi(state, nullptr, 16),
                           std::stol(queues.substr(queues.find(':') + 1), nullptr, 16)});
    }
    return sockets;
}

// A service on the loopback address that takes no connection off its queue, so it reads
// nothing and answers nothing. With a full queue, a new client cannot even connect.
class SilentService {
public:
    explicit SilentService(bool queueFull) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        const auto* any = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(listener_, any, size), 0);
        EXPECT_EQ(getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size), 0);
        port_ = ntohs(address.sin_port);
        // A backlog of 0 keeps one connection waiting; the filler is it.
        EXPECT_EQ(listen(listener_, queueFull ? 0 : 16), 0);
        if (queueFull) {
            filler_ = socket(AF_INET, SOCK_STREAM, 0);
            EXPECT_EQ(connect(filler_, any, size), 0);
        }
    }
    ~SilentService() {
        if (filler_ >= 0) close(filler_);
        close(listener_);
    }
    SilentService(const SilentService&) = delete;
    SilentService& operator=(const SilentService&) = delete;

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int Port() const { return port_; }

    // Takes the filler off the queue: a client trying to connect gets in.
    void MakeRoom() {
        const int taken = accept(listener_, nullptr, nullptr);
        EXPECT_GE(taken, 0);
        close(taken);
    }

private:
    int listener_ = -1, filler_ = -1, port_ = 0;
};

template <class Found>
std::optional<TcpSocket> WaitFor(const Found& found) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
        for (const auto& s : TcpSockets())
            if (found(s)) return s;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

struct HangCase {
    const char* name;
    bool queueFull;
    // How the client's socket shows that the request is stuck where this case wants it.
    bool (*stuck)(const TcpSocket& client, int servicePort);
};
void PrintTo(const HangCase& c, std::ostream* os) {
    *os << c.name;
}

class Hang : public ::testing::TestWithParam<HangCase> {};

TEST_P(Hang, QuittingDoesNotWaitForTheRequestWhichStillEndsOnItsOwn) {
    const HangCase& c = GetParam();
    SilentService service(c.queueFull);
    auto transport = std::make_unique<sdk::ThreadedHttpTransport>(
        service.Address(), sdk::HttpTimeouts{kForever, kForever});
    transport->Send({"POST", "/v1/games", {}, "a game"}, {});

    const int port = service.Port();
    const auto client =
        WaitFor([&](const TcpSocket& s) { return s.remotePort == port && c.stuck(s, port); });
    ASSERT_TRUE(client) << "the request never got stuck";

    // Destroyed on a thread of its own, so that a destructor that waits fails the test
    // rather than hanging it.
    auto destroyed = std::make_shared<std::promise<void>>();
    auto returned = destroyed->get_future();
    std::thread([quitting = std::move(transport), destroyed]() mutable {
        quitting.reset();
        destroyed->set_value();
    }).detach();
    ASSERT_EQ(returned.wait_for(kPatience), std::future_status::ready)
        << "destroying the transport waits for the request";

    // The request left behind gives up its connection rather than holding it open.
    if (c.queueFull) service.MakeRoom();
    EXPECT_TRUE(WaitFor([&](const TcpSocket& s) {
        return s.localPort == port && s.remotePort == client->localPort && s.state == kCloseWait;
    })) << "the request left behind still holds its connection";
}

INSTANTIATE_TEST_SUITE_P(Requests, Hang,
                         ::testing::Values(HangCase{"WhileItConnects", true,
                                                    [](const TcpSocket& client, int) {
                                                        return client.state == kSynSent;
                                                    }},
                                           HangCase{"WhileItWaitsForTheAnswer", false,
                                                    [](const TcpSocket& client, int port) {
                                                        // Connected, and the request has reached
                                                        // the service.
                                                        if (client.state != kEstablished)
                                                            return false;
                                                        for (const auto& s : TcpSockets())
                                                            if (s.localPort == port &&
                                                                s.remotePort == client.localPort &&
                                                                s.received > 0)
                                                                return true;
                                                        return false;
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
