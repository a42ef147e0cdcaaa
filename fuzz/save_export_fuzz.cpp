#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/data/save_codec.h"
#include "game/data/save_export.h"

// Any bytes must be refused with a reason or give a record without crashing. A record that was
// accepted is one the save loader takes as it is: loading its JSON again repairs nothing, and it
// exports and imports back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const gleam::ImportResult imported = gleam::decode_export_text(text);
    if (!imported.ok()) {
        if (imported.message.empty() || imported.refusal == gleam::ImportRefusal::none) {
            __builtin_trap();
        }
        return 0;
    }
    const gleam::DecodeResult loaded =
        gleam::decode_player_data(gleam::encode_player_data(*imported.record));
    if (!loaded.ok() || !loaded.repairs.empty() || *loaded.player_data != *imported.record) {
        __builtin_trap();
    }
    const gleam::ImportResult again =
        gleam::decode_export_text(gleam::encode_export_text(*imported.record));
    if (!again.ok() || *again.record != *imported.record) {
        __builtin_trap();
    }
    return 0;
}
