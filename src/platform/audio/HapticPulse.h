#pragma once

namespace audio {

// The two pulse kinds the game asks for; their feel is the device's.
enum class HapticPulse { LightImpact, RigidImpact };

}  // namespace audio
