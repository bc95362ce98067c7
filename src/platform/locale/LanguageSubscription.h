#pragma once

namespace locale {

// A listener of language changes, registered for as long as this object lives. Movable,
// not copyable: exactly one owner ends the subscription.
class LanguageSubscription {
public:
    LanguageSubscription() = default;
    ~LanguageSubscription() { End(); }
    LanguageSubscription(LanguageSubscription&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    LanguageSubscription& operator=(LanguageSubscription&& other) noexcept {
        if (this != &other) {
            End();
            id_ = other.id_;
            other.id_ = 0;
        }
        return *this;
    }
    LanguageSubscription(const LanguageSubscription&) = delete;
    LanguageSubscription& operator=(const LanguageSubscription&) = delete;

    bool active() const { return id_ != 0; }
    void End();

private:
    friend class Localization;
    explicit LanguageSubscription(int id) : id_(id) {}
    int id_ = 0;
};

}  // namespace locale
