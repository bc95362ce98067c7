#pragma once

#include <string>

namespace prefs {

// A stored value exactly as the file holds it, whatever its kind: what the game keeps aside,
// byte for byte, when it cannot read a value as the kind it expects.
struct StoredValue {
    enum class Kind { Text, Integer, Real, Blob };
    Kind kind = Kind::Text;
    // Text and Blob: their bytes. Integer and Real: their value in decimal, exact (a real
    // with as many digits as it takes to read back the same number).
    std::string bytes;

    // "the number 7", "the real number 0.5", "binary data of 12 bytes", "a text of 3 bytes":
    // what an error line says it found.
    std::string Describe() const;

    bool operator==(const StoredValue&) const = default;
};

}  // namespace prefs
