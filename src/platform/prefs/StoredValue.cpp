/*
 * Words a stored value for a message: numbers are quoted in full, text and binary data only by
 * their size, so their contents stay out.
 */
#include "platform/prefs/StoredValue.h"

namespace prefs {

std::string StoredValue::Describe() const {
    switch (kind) {
        case Kind::Integer:
            return "the number " + bytes;
        case Kind::Real:
            return "the real number " + bytes;
        case Kind::Blob:
            return "binary data of " + std::to_string(bytes.size()) + " bytes";
        case Kind::Text:
            break;
    }
    return "a text of " + std::to_string(bytes.size()) + " bytes";
}

}  // namespace prefs
