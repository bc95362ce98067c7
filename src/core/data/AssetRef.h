#pragma once

#include <memory>

// A reference to a shared, read-only asset (data record, object template, picture, animation
// controller). Null where content leaves the reference empty.
template <class T>
using AssetRef = std::shared_ptr<const T>;
