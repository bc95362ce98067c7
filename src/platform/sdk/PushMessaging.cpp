/*
 * Keeps two shared lists of handlers, for tokens and for messages, under one mutex. Adding appends
 * to a list, and delivering copies the list under the lock and then calls the handlers in the
 * order they were added, on the delivering thread.
 */
#include "platform/sdk/PushMessaging.h"

#include <mutex>
#include <vector>

namespace sdk {

namespace {
struct Handlers {
    std::mutex mutex;
    std::vector<PushMessaging::TokenHandler> tokens;
    std::vector<PushMessaging::MessageHandler> messages;
};
Handlers& Shared() {
    static Handlers handlers;
    return handlers;
}
}  // namespace

void PushMessaging::AddTokenReceived(TokenHandler handler) {
    std::lock_guard lock(Shared().mutex);
    Shared().tokens.push_back(std::move(handler));
}

void PushMessaging::AddMessageReceived(MessageHandler handler) {
    std::lock_guard lock(Shared().mutex);
    Shared().messages.push_back(std::move(handler));
}

std::size_t PushMessaging::TokenHandlerCount() {
    std::lock_guard lock(Shared().mutex);
    return Shared().tokens.size();
}

std::size_t PushMessaging::MessageHandlerCount() {
    std::lock_guard lock(Shared().mutex);
    return Shared().messages.size();
}

void PushMessaging::DeliverToken(const PushToken& token) {
    std::vector<TokenHandler> handlers;
    {
        std::lock_guard lock(Shared().mutex);
        // Calling from a copy, with the mutex released, lets a handler add another or call Reset
        // without deadlocking. A handler added meanwhile first hears the next token.
        handlers = Shared().tokens;
    }
    for (auto& h : handlers) h(nullptr, token);
}

void PushMessaging::DeliverMessage(const PushMessage& message) {
    std::vector<MessageHandler> handlers;
    {
        std::lock_guard lock(Shared().mutex);
        handlers = Shared().messages;
    }
    for (auto& h : handlers) h(nullptr, message);
}

// A delivery that has already copied its list still finishes calling those handlers.
void PushMessaging::Reset() {
    std::lock_guard lock(Shared().mutex);
    Shared().tokens.clear();
    Shared().messages.clear();
}

}  // namespace sdk
