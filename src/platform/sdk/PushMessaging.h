#pragma once

#include <functional>
#include <string>

namespace sdk {

struct PushToken {
    std::string token;
};
struct PushMessage {
    std::string from;
    std::string data;
};

// The push-messaging SDK's two events. Registering a handler is what lets the app receive
// messages; locally none ever arrive. Handlers may be added from any thread.
class PushMessaging {
public:
    using TokenHandler = std::function<void(const void* sender, const PushToken&)>;
    using MessageHandler = std::function<void(const void* sender, const PushMessage&)>;

    static void AddTokenReceived(TokenHandler handler);
    static void AddMessageReceived(MessageHandler handler);
    static std::size_t TokenHandlerCount();
    static std::size_t MessageHandlerCount();
    // Hands a token or message to every handler (the device's service does this).
    static void DeliverToken(const PushToken& token);
    static void DeliverMessage(const PushMessage& message);
    static void Reset();
};

}  // namespace sdk
