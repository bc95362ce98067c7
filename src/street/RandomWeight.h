#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/Random.h"

// A weighted random picker: items come up in proportion to their weights. The street draws
// its road movers and pavement elements with it.
template <class T>
class RandomWeight {
public:
    struct Entry {
        float accumulatedWeight = 0;  // running total including this entry's weight
        T item;
    };

    // In the order they were added.
    const std::vector<Entry>& entries() const { return entries_; }
    float accumulatedWeight() const { return accumulatedWeight_; }

    void AddEntry(T item, float weight) {
        accumulatedWeight_ += weight;
        entries_.push_back(Entry{accumulatedWeight_, std::move(item)});
        weights_.push_back(weight);
    }

    // The first entry whose running total reaches a uniform draw over the whole weight;
    // nothing when the picker is empty. A zero-weight entry shares the total of the one
    // before it, so the earlier entry wins the tie.
    std::optional<T> GetRandom() const {
        const float r = engine::Random::value() * accumulatedWeight_;
        for (const Entry& entry : entries_)
            if (entry.accumulatedWeight >= r) return entry.item;
        return std::nullopt;
    }

    // The same draw among only the entries that `eligible` accepts, with their own weights:
    // one draw always ends, and gives nothing when no entry is eligible (or the picker is
    // empty). Takes one random number only when some entry is eligible.
    std::optional<T> GetRandom(const std::function<bool(const T&)>& eligible) const {
        std::vector<std::pair<float, const T*>> open;  // running total of eligible weights
        float total = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (!eligible(entries_[i].item)) continue;
            total += weights_[i];
            open.emplace_back(total, &entries_[i].item);
        }
        if (open.empty()) return std::nullopt;
        const float r = engine::Random::value() * total;
        for (const auto& [running, item] : open)
            if (running >= r) return *item;
        return *open.back().second;  // rounding at the very top of the range
    }

private:
    std::vector<Entry> entries_;
    float accumulatedWeight_ = 0;
    std::vector<float> weights_;  // each entry's own weight, for the eligible-only draw
};
