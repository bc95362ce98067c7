// The sounds rendered at start-up reach the mixer as 16-bit mono WAV: a header the mixer
// reads and one little-endian sample per input sample, clamped, a broken one silent.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/audio/WavWriter.h"

namespace {

// Each byte is promoted to int before it is shifted, so the top one is made unsigned first: 128 or
// more shifted by 24 would reach the sign bit. Nothing checks the range, so at + 3 must lie inside
// the vector.
std::uint32_t Read32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// Samples start after the 44-byte header, low byte first. The cast brings back the sign: bytes 01
// 80 make 0x8001, which is 32769 as an int and -32767 as a sample.
std::int16_t Sample(const std::vector<std::uint8_t>& b, std::size_t i) {
    return static_cast<std::int16_t>(b[44 + 2 * i] | b[45 + 2 * i] << 8);
}

}  // namespace

TEST(WavWriter, EncodesAHeaderAndOneClampedLittleEndianSamplePerSample) {
    struct Case {
        float in;
        std::int16_t out;
    };
    // Full scale is 32767 on both sides, so -0.25 gives -8191.75, which rounds to -8192.
    const std::vector<Case> cases = {
        {0.0f, 0},
        {1.0f, 32767},
        {-1.0f, -32767},
        {0.5f, 16384},  // 16383.5 rounds away from zero
        {-0.25f, -8192},
        {3.0f, 32767},  // louder than full scale: clamped
        {-7.5f, -32767},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 0},
        {1.0f / 32767.0f, 1},
    };
    audio::SoundClip clip;
    clip.sampleRate = 22050;
    for (const Case& c : cases) clip.samples.push_back(c.in);

    const std::vector<std::uint8_t> wav = audio::WavWriter::Encode(clip);

    // This has to stop the test on failure, because the reads below index the bytes unchecked. Ten
    // cases make 64 bytes, so the RIFF size that follows is 56.
    ASSERT_EQ(wav.size(), 44 + 2 * cases.size());
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(Read32(wav, 4), wav.size() - 8);
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(Read32(wav, 16), 16u);
    // Two neighbouring 16-bit fields are read as one number here and at 32: the first field sits
    // in the low half, the second in the high half.
    EXPECT_EQ(Read32(wav, 20), 1u | 1u << 16) << "PCM, mono";
    EXPECT_EQ(Read32(wav, 24), 22050u);
    EXPECT_EQ(Read32(wav, 28), 44100u) << "bytes a second";
    EXPECT_EQ(Read32(wav, 32), 2u | 16u << 16) << "2 bytes a frame, 16 bits";
    EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
    EXPECT_EQ(Read32(wav, 40), 2 * cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].in);
        EXPECT_EQ(Sample(wav, i), cases[i].out);
    }
}
