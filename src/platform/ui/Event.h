#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace ui {

// A list of listeners that a control notifies (a button's click, a toggle's change).
// Listeners added or removed while it notifies take effect from the next notification.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    std::size_t AddListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void RemoveListener(std::size_t id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const auto snapshot = listeners_;
        for (const Entry& e : snapshot) {
            if (e.listener) e.listener(args...);
        }
    }

private:
    struct Entry {
        std::size_t id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    // Shared by every event of this kind, so an id is never handed out twice: a listener
    // that unsubscribes from a replaced event cannot remove someone else's.
    static inline std::size_t lastId_ = 0;
};

}  // namespace ui
