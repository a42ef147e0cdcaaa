/*
 * Times turning a player record into save text and back, with and without the disk, and the
 * autosave's work on a record. Two builders feed the benchmarks: one fills a varied late-game
 * record, the other only the two logs, to a length the benchmark argument sets. Records, and the
 * text or file to be decoded, are made before the timed loop, so their cost stays out of the
 * figures. The two disk benchmarks work in a folder of their own and remove it afterwards.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "game/data/autosave.h"
#include "game/data/save_codec.h"
#include "game/data/save_file.h"

namespace {

using namespace gleam;

constexpr int64_t kExpeditionMinutes = 120;

// A late-game record: one of every catalogue item and a two-hour expedition with a battle every
// sixth minute.
PlayerData late_game_record() {
    PlayerData record;
    for (const auto& [key, entry] : BuildingMaterial::material_data()) {
        // Inventory entries are keyed by the entry's name, not the catalogue key, and all five
        // loops fill the same map, so entries that shared a name would leave only the last one.
        record.inventory.insert_or_assign(entry.name, BuildingMaterial{entry.name, 40, entry.type});
    }
    for (const auto& [key, entry] : Gleamore::gleamore_data()) {
        record.inventory.insert_or_assign(entry.name,
                                          Gleamore{entry.name, entry.size, 12, entry.type});
    }
    for (const auto& [key, entry] : PotionIngredient::ingredient_data()) {
        record.inventory.insert_or_assign(entry.name, PotionIngredient{entry.name, 30, entry.type});
    }
    for (const auto& [key, entry] : Potion::potions_data()) {
        record.inventory.insert_or_assign(entry.name,
                                          Potion{entry.name, entry.effect_power, 9, entry.type});
        // Unlike the inventory, the expected items are keyed by the catalogue key.
        record.expected_items.insert_or_assign(
            key, Potion{entry.name, entry.effect_power, 1, entry.type});
    }
    for (const auto& [key, entry] : KeyItem::key_item_data()) {
        record.inventory.insert_or_assign(entry.name, KeyItem{entry.name, 1, entry.type});
    }
    for (int64_t minute = 1; minute <= kExpeditionMinutes; ++minute) {
        // The test for six must come before the test for two, since each multiple of six is also
        // even. Minute 6 is a battle, 7 a list of finds and 8 reads "136 gold found!". Over 120
        // minutes that makes 20 battles, 40 gold lines and 60 finds.
        if (minute % 6 == 0) {
            record.expedition_log.insert_or_assign(minute,
                                                   std::string("Powerful Monster defeated!"));
            // Battles are numbered from 1 without gaps: minute 6 gives key 1 and minute 120 gives
            // key 20.
            record.battle_log.insert_or_assign(
                minute / 6,
                std::vector<std::string>{"Powerful Monster:", "A heavy blow landed.",
                                         "(Health left: 41)", "It never stood a chance."});
        } else if (minute % 2 == 0) {
            record.expedition_log.insert_or_assign(minute,
                                                   std::to_string(minute * 17) + " gold found!");
        } else {
            record.expedition_log.insert_or_assign(
                minute, std::vector<ItemFind>{{"health potion", 2}, {"bamboo", 3}});
        }
    }
    return record;
}

// Only an expedition log of `minutes` entries, a battle every sixth minute: long logs are where
// a key search per inserted entry would make saving quadratic.
PlayerData record_with_log(int64_t minutes) {
    PlayerData record;
    const ExpeditionEvent battle = std::string("Powerful Monster defeated!");
    const ExpeditionEvent finds = std::vector<ItemFind>{{"health potion", 2}, {"bamboo", 3}};
    for (int64_t minute = 1; minute <= minutes; ++minute) {
        // Minutes rise from 1 and the battle number rises with them, so no key reaches append_new
        // twice. With 1000 minutes the last battle, at minute 996, has key 166.
        record.expedition_log.append_new(minute, minute % 6 == 0 ? battle : finds);
        if (minute % 6 == 0) {
            record.battle_log.append_new(minute / 6, {"Powerful Monster:", "A heavy blow."});
        }
    }
    return record;
}

void BM_EncodeLongLog(benchmark::State& state) {
    const PlayerData record = record_with_log(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(encode_player_data(record));
    }
}
// The sizes show how the cost grows: linear work takes about 10 and then 5 times as long from step
// to step, quadratic work about 100 and then 25 times.
BENCHMARK(BM_EncodeLongLog)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_DecodeLongLog(benchmark::State& state) {
    const std::string text = encode_player_data(record_with_log(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(decode_player_data(text));
    }
}
BENCHMARK(BM_DecodeLongLog)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The autosave's check of an unchanged record, every 30 s, and what a save adds to keep the record
// it wrote for the next check.
void BM_AutosaveCheckLongLog(benchmark::State& state) {
    const PlayerData record = record_with_log(state.range(0));
    Autosave autosave;
    // Gives the autosave the very record it is then asked about, so the timed check is the
    // unchanged case, where there is no early difference to stop at.
    autosave.written(record);
    for (auto _ : state) {
        benchmark::DoNotOptimize(autosave.differs_from_last_write(record));
    }
}
BENCHMARK(BM_AutosaveCheckLongLog)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_AutosaveKeepsWrittenLongLog(benchmark::State& state) {
    const PlayerData record = record_with_log(state.range(0));
    // One Autosave serves the whole loop, so from the second pass on the record is handed to an
    // object that has already been given one.
    Autosave autosave;
    for (auto _ : state) {
        autosave.written(record);
    }
}
BENCHMARK(BM_AutosaveKeepsWrittenLongLog)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// mkdtemp replaces the six X's in the buffer itself, which is why the pattern is a mutable string
// and becomes the result. If the folder can't be made, the path returned is empty.
std::filesystem::path bench_folder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "gleamore-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

void BM_EncodePlayerData(benchmark::State& state) {
    const PlayerData record = late_game_record();
    for (auto _ : state) {
        benchmark::DoNotOptimize(encode_player_data(record));
    }
}
BENCHMARK(BM_EncodePlayerData)->Unit(benchmark::kMicrosecond);

void BM_DecodePlayerData(benchmark::State& state) {
    const std::string text = encode_player_data(late_game_record());
    for (auto _ : state) {
        benchmark::DoNotOptimize(decode_player_data(text));
    }
}
BENCHMARK(BM_DecodePlayerData)->Unit(benchmark::kMicrosecond);

void BM_EncodeAndWriteAtomically(benchmark::State& state) {
    const PlayerData record = late_game_record();
    const std::filesystem::path folder = bench_folder();
    const std::filesystem::path file = folder / kSaveFileName;
    for (auto _ : state) {
        // Encoding sits inside the loop, so the figure is for a whole save, not the write alone.
        // SkipWithError only marks the run as failed; the break is what leaves the loop.
        if (!write_file_atomically(file, encode_player_data(record)).ok) {
            state.SkipWithError("write failed");
            break;
        }
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(file));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_EncodeAndWriteAtomically)->Unit(benchmark::kMillisecond);

void BM_LoadAndDecode(benchmark::State& state) {
    const std::filesystem::path folder = bench_folder();
    const std::filesystem::path file = folder / kSaveFileName;
    // Written once and then read over and over, so later passes will usually be served from the
    // system's file cache.
    write_file_atomically(file, encode_player_data(late_game_record()));
    for (auto _ : state) {
        const LoadResult loaded = load_player_data_file(file);
        if (loaded.status != LoadStatus::Loaded) {
            state.SkipWithError("load failed");
            break;
        }
        benchmark::DoNotOptimize(loaded);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadAndDecode)->Unit(benchmark::kMicrosecond);

}  // namespace
