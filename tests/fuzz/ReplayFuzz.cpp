// The replay reader: any bytes read without crashing, and what reads cleanly is written and
// read back to the same replay.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "replay/ReplayText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto first = replay::ReplayText::Read(text);
    // Exactly one of a replay and an error line.
    if (first.replay.has_value() == !first.error.empty()) std::abort();
    if (first.error.find('\n') != std::string::npos) std::abort();
    if (!first.replay) return 0;
    const std::string written = replay::ReplayText::Write(*first.replay);
    const auto second = replay::ReplayText::Read(written);
    if (!second.replay || !(*second.replay == *first.replay)) std::abort();
    if (replay::ReplayText::Write(*second.replay) != written) std::abort();
    return 0;
}
