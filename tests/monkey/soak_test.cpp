/*
 * Simulates hours of play frame by frame and checks that live nodes and resident memory stop
 * growing. The test wires up art, text and input routing, writes a returning player's record,
 * starts the game and confirms it is in the Camp. It then taps once per simulated second and
 * records one node peak and one memory reading per hour. The first hour is the baseline for the
 * later ones.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/text/text_cache.h"
#include "engine/ui/gui_router.h"
#include "game/art/art_registry.h"
#include "game/camp/tapper_menu.h"
#include "tests/core/master_node_fixture.h"

namespace gleam::testing {
namespace {

// Resident memory of this process in KiB.
long resident_kib() {
    // On Linux the first two numbers are total and resident size in pages, so the first is read
    // only to reach the second. With 4096-byte pages, 25,000 pages give 100,000 KiB. If the file
    // cannot be read, the result is 0.
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

int soak_hours() {
    const char* setting = std::getenv("GLEAMORE_SOAK_HOURS");
    // At least two hours are needed for a comparison. With one there is only the baseline; with 0,
    // or text that is not a number, nothing is simulated.
    return setting ? std::atoi(setting) : 8;
}

using SoakTest = MasterNodeFixture;

// Hours of game time in the Camp with the auto-tapper on and a tap every second: live nodes and
// memory settle in the first hour and then stay where they are.
TEST_F(SoakTest, EightHoursInTheCampKeepNodesAndMemoryFlat) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the soak runs on the Release build; the sanitiser build plays the monkey";
#endif
    ArtRegistry art;
    TextCache text(h_.world().fonts());
    GuiRouter router(text);
    h_.world().set_image_provider([&art](std::string_view n) { return art.get(n); });
    h_.tree().set_input_router(&router);
    PlayerData record;
    record.first_time_opened = false;
    record.default_screen = -1;
    // Last seen at the clock's own time, so no spell away is mixed into the measurement. The
    // record must be written before start() for the game to open with it.
    record.last_seen = std::to_string(static_cast<int64_t>(ManualClock().unix_time()));
    write_record(main_file(), record);
    MasterNode* root = start();
    h_.run_for(1.5);
    // On another screen the fixed tap position would hit something else and the soak would measure
    // the wrong thing.
    ASSERT_NE(dynamic_cast<TapperMenu*>(root->instancedMenu()), nullptr);

    // 60 frames a second for 3,600 seconds makes 216,000 steps an hour, with a tap on each 60th,
    // or 3,600 taps.
    constexpr int kFramesPerHour = 60 * 60 * 60;
    std::vector<size_t> nodes;
    std::vector<long> memory;
    for (int hour = 1; hour <= soak_hours(); ++hour) {
        size_t most = 0;
        for (int f = 0; f < kFramesPerHour; ++f) {
            if (f % 60 == 0) {
                const Vec2 at{540.0, 900.0};
                h_.tree().push_input(InputEvent::mouse_button(at, true));
                h_.tree().push_input(InputEvent::mouse_button(at, false));
            }
            h_.step();
            // The hour's peak is kept rather than its final count, so a pile-up that clears before
            // the hour ends still counts. Memory is read just once, at the end of the hour.
            most = std::max(most, h_.tree().node_count());
        }
        nodes.push_back(most);
        memory.push_back(resident_kib());
        std::printf("soak hour %d: at most %zu live nodes, %ld KiB resident, %lld taps\n", hour,
                    most, memory.back(),
                    static_cast<long long>(root->player_data.total_camp_tap_count));
    }
    // Later hours may exceed the first by 20 nodes and 5% of memory: from 100,000 KiB, up to
    // 105,000. Each is compared with hour one rather than the hour before, so slow growth adds up
    // and is caught.
    for (size_t h = 1; h < nodes.size(); ++h) {
        EXPECT_LE(nodes[h], nodes[0] + 20) << "hour " << h + 1;
        EXPECT_LE(memory[h], memory[0] + memory[0] / 20) << "hour " << h + 1 << " grew past 5 %";
    }
}

}  // namespace
}  // namespace gleam::testing
