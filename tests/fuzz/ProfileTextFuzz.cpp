// The stored-text reader of the profile: any text reads without crashing, and what reads
// cleanly is written and read back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/profile/ProfileDefaults.h"
#include "core/profile/ProfileJson.h"
#include "platform/engine/Log.h"

namespace {

template <class Record>
void RoundTrip(std::string_view text) {
    auto first = profile::ProfileJson::Read<Record>(text);
    if constexpr (std::is_same_v<Record, profile::MainData>)
        profile::ProfileDefaults::CompleteShortLists(first.record);
    const std::string written = profile::ProfileJson::Write(first.record);
    const auto second = profile::ProfileJson::Read<Record>(written);
    // What this build writes it must read back exactly, without a problem.
    if (!second.problems.empty() || profile::ProfileJson::Write(second.record) != written)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetEcho(false);
    engine::Log::ClearCapture();
    if (size == 0) return 0;
    // The first byte picks the record, the rest is its stored text.
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
        case 0:
            RoundTrip<profile::MainData>(text);
            break;
        case 1:
            RoundTrip<profile::PlayerData>(text);
            break;
        case 2:
            RoundTrip<profile::LimitsData>(text);
            break;
        default:
            RoundTrip<profile::TimersData>(text);
            break;
    }
    return 0;
}
