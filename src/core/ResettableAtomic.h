#pragma once

#include <atomic>

// An atomic value that can be copied and assigned as a whole, so that a state holding one
// can be put back to its launch values in one assignment. Each copy is one load and one
// store: only the value travels, never a half-written one.
template <class T>
struct ResettableAtomic : std::atomic<T> {
    using std::atomic<T>::operator=;

    constexpr ResettableAtomic() noexcept : std::atomic<T>(T{}) {}
    constexpr ResettableAtomic(T value) noexcept : std::atomic<T>(value) {}  // NOLINT: implicit
    ResettableAtomic(const ResettableAtomic& other) noexcept : std::atomic<T>(other.load()) {}
    ResettableAtomic& operator=(const ResettableAtomic& other) noexcept {
        this->store(other.load());
        return *this;
    }
};
