/*
 * Builds a whole stereo 16-bit WAV file in memory, header first and then the samples, and writes
 * it to disk in one go. The sizes in the header come from the frame count before any sample is
 * added, so they need no patching afterwards.
 */
#include "game/audio/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string_view>
#include <vector>

namespace gleam {

namespace {

class LittleEndianBytes {
  public:
    // Low byte first, as WAV requires, whatever the machine's own byte order: 0x1234 is stored as
    // 34 12.
    void u16(uint16_t value) {
        bytes_.push_back(static_cast<char>(value & 0xFF));
        bytes_.push_back(static_cast<char>(value >> 8));
    }
    void u32(uint32_t value) {
        u16(static_cast<uint16_t>(value & 0xFFFF));
        u16(static_cast<uint16_t>(value >> 16));
    }
    void tag(std::string_view four_letters) {
        bytes_.insert(bytes_.end(), four_letters.begin(), four_letters.end());
    }
    void reserve(size_t size) { bytes_.reserve(size); }
    const std::vector<char>& bytes() const { return bytes_; }

  private:
    std::vector<char> bytes_;
};

}  // namespace

bool write_wav(const std::filesystem::path& path, const AudioClip& clip) {
    constexpr uint16_t kChannels = 2;
    constexpr uint16_t kBytesPerSample = 2;
    constexpr uint32_t kHeaderBytes = 44;
    const uint32_t data_bytes = static_cast<uint32_t>(clip.frames() * kChannels * kBytesPerSample);
    const auto sample_rate = static_cast<uint32_t>(clip.sample_rate);

    LittleEndianBytes wav;
    wav.reserve(kHeaderBytes + data_bytes);
    wav.tag("RIFF");
    // This size leaves out the RIFF tag and the size field itself, 8 bytes together: a clip of one
    // frame has 4 data bytes and gives 44 - 8 + 4 = 40.
    wav.u32(kHeaderBytes - 8 + data_bytes);
    wav.tag("WAVE");
    wav.tag("fmt ");
    wav.u32(16);
    wav.u16(1);  // integer PCM
    wav.u16(kChannels);
    wav.u32(sample_rate);
    wav.u32(sample_rate * kChannels * kBytesPerSample);
    wav.u16(kChannels * kBytesPerSample);
    wav.u16(8 * kBytesPerSample);
    wav.tag("data");
    wav.u32(data_bytes);
    for (size_t i = 0; i < clip.frames() * kChannels; ++i) {
        wav.u16(static_cast<uint16_t>(to_pcm16(clip.sample(i))));
    }

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    out.write(wav.bytes().data(), static_cast<std::streamsize>(wav.bytes().size()));
    // Flushed before the stream is tested, so that an error held back by buffering still turns the
    // result false.
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace gleam
