#pragma once

#include "platform/engine/Handle.h"

namespace engine {

// Base of scene objects and components: owns a handle slot for as long as it lives.
class Object {
public:
    Object() : handle_(HandleTable::Register(this)) {}
    virtual ~Object() { HandleTable::Release(handle_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle handle() const { return handle_; }

private:
    Handle handle_;
};

// A weak reference to an engine object: tests false once the object is destroyed, and
// never dangles, so statics that outlive a scene may hold one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : handle_(object ? object->handle() : Handle{}) {}  // NOLINT: implicit by design

    T* get() const { return static_cast<T*>(HandleTable::Resolve(handle_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    Handle handle() const { return handle_; }
    void reset() { handle_ = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.handle_ == b.handle_; }

private:
    Handle handle_;
};

}  // namespace engine
