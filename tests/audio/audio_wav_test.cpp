/*
 * Writes small clips as WAV files and checks the result byte by byte. The fixture gives a test its
 * own folder and the readers that pick little-endian numbers and four-letter tags out of the
 * file's bytes. The tests cover the header and sample values, overwriting, and paths that cannot
 * be written.
 */
#include "game/audio/wav_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace gleam {
namespace {

class AudioWav : public testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the path, so two tests of this fixture do not share a folder.
        dir_ =
            std::filesystem::temp_directory_path() /
            ("gleamore_wav_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    // Runs after a failed ASSERT too, so the folder does not stay behind.
    void TearDown() override { std::filesystem::remove_all(dir_); }

    static std::vector<unsigned char> read_all(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static uint32_t u32(const std::vector<unsigned char>& b, size_t at) {
        // The top byte is cast first because 0x80 or more shifted by 24 does not fit an int.
        return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
    }
    static uint16_t u16(const std::vector<unsigned char>& b, size_t at) {
        return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
    }
    // Reads the same two bytes as signed: 0x8001 becomes -32767.
    static int16_t s16(const std::vector<unsigned char>& b, size_t at) {
        return static_cast<int16_t>(u16(b, at));
    }
    static std::string tag(const std::vector<unsigned char>& b, size_t at) {
        return std::string(b.begin() + static_cast<ptrdiff_t>(at),
                           b.begin() + static_cast<ptrdiff_t>(at) + 4);
    }

    std::filesystem::path dir_;
};

TEST_F(AudioWav, WritesSixteenBitStereoPcm) {
    AudioClip clip;
    clip.sample_rate = 22050;
    clip.samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f};
    const auto path = dir_ / "clip.wav";
    ASSERT_TRUE(write_wav(path, clip));
    std::vector<unsigned char> b = read_all(path);
    // A 44-byte header, then six samples of two bytes, which are three stereo frames.
    ASSERT_EQ(b.size(), 44u + 12u);
    EXPECT_EQ(tag(b, 0), "RIFF");
    // The RIFF size leaves out the tag and the size field itself: 48 for this file of 56 bytes.
    EXPECT_EQ(u32(b, 4), b.size() - 8);
    EXPECT_EQ(tag(b, 8), "WAVE");
    EXPECT_EQ(tag(b, 12), "fmt ");
    EXPECT_EQ(u32(b, 16), 16u);
    EXPECT_EQ(u16(b, 20), 1);  // PCM
    EXPECT_EQ(u16(b, 22), 2);  // channels
    EXPECT_EQ(u32(b, 24), 22050u);
    EXPECT_EQ(u32(b, 28), 22050u * 4);  // bytes per second
    EXPECT_EQ(u16(b, 32), 4);           // bytes per frame
    EXPECT_EQ(u16(b, 34), 16);          // bits per sample
    EXPECT_EQ(tag(b, 36), "data");
    EXPECT_EQ(u32(b, 40), 12u);
    // 0.5 * 32767 is 16383.5, which rounds away from zero on both sides. The scale is symmetric,
    // so -1.0 gives -32767 and not -32768.
    const int16_t expected[] = {0, 16384, -16384, 32767, -32767, 32767};  // 2.0 is clamped
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(s16(b, 44 + 2 * i), expected[i]) << i;
    }
}

TEST_F(AudioWav, ReplacesAnOlderFile) {
    const auto path = dir_ / "clip.wav";
    AudioClip longer;
    longer.samples.assign(200, 0.25f);
    ASSERT_TRUE(write_wav(path, longer));
    // The first file has 444 bytes, so any remainder of it would show in the size.
    ASSERT_TRUE(write_wav(path, AudioClip{}));
    EXPECT_EQ(std::filesystem::file_size(path), 44u);
}

TEST_F(AudioWav, ReportsAPathThatCannotBeWritten) {
    // The parent folder does not exist, and the writer must report that.
    EXPECT_FALSE(write_wav(dir_ / "missing" / "clip.wav", AudioClip{}));
    EXPECT_FALSE(write_wav(dir_, AudioClip{}));  // a directory
}

}  // namespace
}  // namespace gleam
