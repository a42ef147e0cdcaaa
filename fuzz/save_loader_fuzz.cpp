#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/data/save_codec.h"

// Any bytes must decode to a record or an error without crashing, and a record that was
// accepted must survive saving and loading again unchanged and without further repairs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const gleam::DecodeResult first = gleam::decode_player_data(text);
    if (!first.ok()) {
        if (first.error.empty()) {
            __builtin_trap();
        }
        return 0;
    }
    const gleam::DecodeResult second =
        gleam::decode_player_data(gleam::encode_player_data(*first.player_data));
    if (!second.ok() || !second.repairs.empty() || *second.player_data != *first.player_data) {
        __builtin_trap();
    }
    return 0;
}
