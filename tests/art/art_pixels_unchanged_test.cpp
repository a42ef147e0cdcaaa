#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "game/art/art_registry.h"

namespace gleam {
namespace {

// FNV-1a over the size and every RGBA byte: any moved, recoloured or resized pixel changes it.
uint64_t picture_hash(const Image& image) {
    uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](uint8_t byte) {
        hash ^= byte;
        hash *= 1099511628211ull;
    };
    for (int v : {image.width, image.height}) {
        for (int shift = 0; shift < 32; shift += 8) {
            mix(static_cast<uint8_t>(static_cast<uint32_t>(v) >> shift));
        }
    }
    for (uint8_t byte : image.rgba) {
        mix(byte);
    }
    return hash;
}

std::string hex(uint64_t value) {
    std::ostringstream out;
    out << std::hex << value;
    return out.str();
}

// The fixture holds "NAME HASH" lines, one per picture, recorded from the pictures as drawn
// when the art moved into asset files.
std::map<std::string, std::string> recorded_hashes() {
    std::ifstream in(GLEAMORE_SOURCE_DIR "/tests/art/fixtures/art_pixel_hashes.txt");
    std::map<std::string, std::string> out;
    std::string name;
    std::string hash;
    while (in >> name >> hash) {
        out[name] = hash;
    }
    return out;
}

TEST(ArtPixels, EveryPictureMatchesItsRecordedPixels) {
    std::map<std::string, std::string> recorded = recorded_hashes();
    ASSERT_FALSE(recorded.empty()) << "the fixture of recorded pictures is missing";
    ArtRegistry art;
    std::string unrecorded;
    for (const std::string& name : art.names()) {
        ImageRef image = art.get(name);
        ASSERT_NE(image, art.missing_picture()) << name << " failed to build";
        std::string hash = hex(picture_hash(*image));
        auto it = recorded.find(name);
        if (it == recorded.end()) {
            unrecorded += name + " " + hash + "\n";
            continue;
        }
        EXPECT_EQ(hash, it->second) << name << " differs from its recorded pixels";
        recorded.erase(it);
    }
    EXPECT_TRUE(unrecorded.empty()) << "pictures without a recorded hash:\n" << unrecorded;
    for (const auto& [name, hash] : recorded) {
        ADD_FAILURE() << name << " is recorded but no longer registered";
    }
}

}  // namespace
}  // namespace gleam
