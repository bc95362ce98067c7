#pragma once

#include <string_view>

namespace sdk {

// The advertising application key: 48 lowercase hexadecimal characters. It is a secret of
// the build: checked here, never written anywhere.
struct AppKey {
    static bool IsWellFormed(std::string_view key) {
        if (key.size() != 48) return false;
        for (char c : key)
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
        return true;
    }
};

}  // namespace sdk
