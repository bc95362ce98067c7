#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/AssetRegistry.h"

namespace engine {

// A reference to a registered asset by name, made only when something first uses it: data
// records name hundreds of pictures, and a screen shows a few. Copies share what was made.
// It reads like the shared pointer it stands for; empty when no name is given.
template <class T>
class LazyAsset {
public:
    LazyAsset() = default;
    LazyAsset(std::nullptr_t) {}  // NOLINT: an empty reference, as with a pointer
    explicit LazyAsset(std::string name)
        : cell_(std::make_shared<Cell>(Cell{std::move(name), nullptr, false})) {}
    LazyAsset(std::shared_ptr<const T> asset)  // NOLINT: an asset already made
        : cell_(asset ? std::make_shared<Cell>(Cell{{}, std::move(asset), true}) : nullptr) {}

    // The asset, made on first use; null when empty or when the asset cannot be made.
    const std::shared_ptr<const T>& get() const {
        static const std::shared_ptr<const T> none;
        if (!cell_) return none;
        if (!cell_->tried) {
            cell_->tried = true;
            cell_->asset = AssetRegistry::Find<T>(cell_->name);
        }
        return cell_->asset;
    }
    operator const std::shared_ptr<const T>&() const { return get(); }  // NOLINT
    const T* operator->() const { return get().get(); }
    const T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const LazyAsset& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const LazyAsset& a, const LazyAsset& b) { return a.get() == b.get(); }
    friend bool operator==(const LazyAsset& a, const std::shared_ptr<const T>& b) {
        return a.get() == b;
    }

private:
    struct Cell {
        std::string name;
        std::shared_ptr<const T> asset;
        bool tried;
    };
    std::shared_ptr<Cell> cell_;
};

}  // namespace engine
