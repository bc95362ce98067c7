#include "platform/sdk/ScoreQueue.h"

#include "platform/engine/Log.h"
#include "platform/prefs/StoreTransaction.h"

namespace sdk {

std::string ScoreQueue::EntryKey(long long number) {
    return "Scores.Queue." + std::to_string(number);
}

void ScoreQueue::Add(const std::string& replay) {
    const prefs::StoreTransaction together(store_);
    const long long next = Next();
    store_.SetString(EntryKey(next), replay);
    store_.SetInt(kNextKey, next + 1);
    if (Size() > kMaxEntries) {
        store_.DeleteKey(EntryKey(First()));
        SkipRemoved();
        engine::Log::Warning("Scores: more than " + std::to_string(kMaxEntries) +
                             " games wait to be sent; the oldest of them is dropped");
    }
}

std::optional<ScoreQueue::Entry> ScoreQueue::Oldest() const {
    for (long long n = First(); n < Next(); ++n) {
        if (auto replay = store_.GetString(EntryKey(n))) return Entry{n, std::move(*replay)};
    }
    return std::nullopt;
}

void ScoreQueue::Remove(long long number) {
    const prefs::StoreTransaction together(store_);
    store_.DeleteKey(EntryKey(number));
    SkipRemoved();
}

long long ScoreQueue::Size() const {
    long long size = 0;
    for (long long n = First(); n < Next(); ++n) size += store_.HasKey(EntryKey(n)) ? 1 : 0;
    return size;
}

void ScoreQueue::SkipRemoved() {
    long long first = First();
    while (first < Next() && !store_.HasKey(EntryKey(first))) ++first;
    store_.SetInt(kFirstKey, first);
}

}  // namespace sdk
