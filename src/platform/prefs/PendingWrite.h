#pragma once

#include <string>
#include <vector>

#include "platform/prefs/StoredValue.h"

namespace prefs {

// One change of the store on its way to the file.
struct PendingWrite {
    enum class Op { Set, Delete, DeleteAll };
    Op op = Op::Set;
    std::string key;
    StoredValue value;  // for Set
};

// Changes that reach the file together, in one transaction, or not at all.
using PendingBatch = std::vector<PendingWrite>;

}  // namespace prefs
