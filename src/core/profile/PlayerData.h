#pragma once

#include <cstdint>

namespace profile {

// The settings (key "PlayerData").
struct PlayerData {
    bool music = true;
    bool sound = true;
    bool vibration = true;
    std::int32_t language = 0;  // a language code; 0 means no choice made

    friend bool operator==(const PlayerData&, const PlayerData&) = default;
};

}  // namespace profile
