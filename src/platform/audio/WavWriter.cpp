/*
 * Builds a complete WAV file in memory from a clip's float samples and, if asked, puts it on disk.
 * Encode writes a 44-byte header and then the samples as 16-bit integers; Write encodes first and
 * only then touches the file.
 */
#include "platform/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/engine/Log.h"
#include "platform/engine/WholeFile.h"

namespace audio {

namespace {
// Lowest byte first, as WAV requires, whatever the byte order of the machine.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
// The array size admits only four-character literals; their closing zero is not written.
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}
}  // namespace

std::vector<std::uint8_t> WavWriter::Encode(const SoundClip& clip) {
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 bytes of header, plus the
    // data.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, rate);
    // Bytes per second: 44100 mono samples of 2 bytes make 88200.
    Put32(out, rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    // Written in place: the start-up renders every sound this way, and a byte appended at a
    // time cost more than the rest of it.
    const std::size_t header = out.size();
    out.resize(header + dataBytes);
    std::uint8_t* at = out.data() + header;
    for (float s : clip.samples) {
        // NaN and both infinities become silence; finite values outside the range are clamped.
        const float clamped = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        // Scales 1 to 32767 and -1 to -32767, so -32768 is not used. The unsigned cast keeps the
        // bit pattern for splitting into bytes.
        const auto v =
            static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767.0f)));
        *at++ = static_cast<std::uint8_t>(v);
        *at++ = static_cast<std::uint8_t>(v >> 8);
    }
    return out;
}

bool WavWriter::Write(const SoundClip& clip, const std::filesystem::path& file) {
    const auto bytes = Encode(clip);
    return engine::WholeFile::Write(file, [&](const std::filesystem::path& written) {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        if (out)
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
        // A full disk often shows only when the buffered rest is written out at close.
        out.close();
        // Stream errors stick until cleared, so this one test covers opening, writing and closing.
        if (!out) engine::Log::Error("Audio: cannot write " + file.string());
        return static_cast<bool>(out);
    });
}

}  // namespace audio
