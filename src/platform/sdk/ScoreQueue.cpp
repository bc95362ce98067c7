/*
 * Keeps unsent replays in the preferences store under numbered keys, with an optional street key
 * beside each and two counters that bound the range. Add writes at Next and moves it on; Oldest,
 * Replace and Size walk the range and pass over numbers whose replay is gone. Remove, and Add when
 * the queue is too long, finish with SkipRemoved.
 */
#include "platform/sdk/ScoreQueue.h"

#include "platform/engine/Log.h"
#include "platform/prefs/StoreTransaction.h"

namespace sdk {

std::string ScoreQueue::EntryKey(long long number) {
    return "Scores.Queue." + std::to_string(number);
}

std::string ScoreQueue::StreetKey(long long number) {
    return EntryKey(number) + ".Street";
}

void ScoreQueue::Add(const std::string& replay, const std::string& street) {
    const prefs::StoreTransaction together(store_);
    const long long next = Next();
    store_.SetString(EntryKey(next), replay);
    if (!street.empty()) store_.SetString(StreetKey(next), street);
    store_.SetInt(kNextKey, next + 1);
    if (Size() > kMaxEntries) {
        // With entries 0 to 100 stored, Size is 101: entry 0 goes and First becomes 1. Both
        // deletions see the same First, because it moves only in SkipRemoved.
        store_.DeleteKey(EntryKey(First()));
        store_.DeleteKey(StreetKey(First()));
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

bool ScoreQueue::Replace(const std::string& street, const std::string& replay,
                         std::optional<long long> sending) {
    if (street.empty()) return false;
    for (long long n = First(); n < Next(); ++n) {
        // The entry on its way is left alone: its answer removes it by number and would take a
        // newer replay with it. An empty `sending` equals no number.
        if (n == sending || store_.GetString(StreetKey(n), "") != street) continue;
        if (!store_.HasKey(EntryKey(n))) continue;
        store_.SetString(EntryKey(n), replay);
        return true;
    }
    return false;
}

void ScoreQueue::Remove(long long number) {
    const prefs::StoreTransaction together(store_);
    store_.DeleteKey(EntryKey(number));
    store_.DeleteKey(StreetKey(number));
    SkipRemoved();
}

long long ScoreQueue::Size() const {
    long long size = 0;
    for (long long n = First(); n < Next(); ++n) size += store_.HasKey(EntryKey(n)) ? 1 : 0;
    return size;
}

// Stops at Next when nothing waits. A gap behind a waiting entry stays until First gets there.
void ScoreQueue::SkipRemoved() {
    long long first = First();
    while (first < Next() && !store_.HasKey(EntryKey(first))) ++first;
    store_.SetInt(kFirstKey, first);
}

}  // namespace sdk
