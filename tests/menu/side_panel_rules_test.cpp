/*
 * Checks the rules behind the statistics, help, secret and debug panels directly, without building
 * a menu. Most tests fill a PlayerData, call a rule that reads or changes it, and compare the
 * result with exact text or numbers. The paging and hidden press tests instead keep a small
 * counter object and call it step by step up to and past its limits. Where items are gained, a
 * RecordingNotifier tied to the record collects the toasts, so it has to exist before the call
 * under test. Comparing whole records shows that fields outside the rule stayed as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "base/decimal_text.h"
#include "engine/ui/bbcode.h"
#include "game/art/art_registry.h"
#include "game/data/player_data.h"
#include "game/menu/debug_rules.h"
#include "game/menu/help_pages.h"
#include "game/menu/player_stats_rules.h"
#include "game/menu/secret_rules.h"
#include "tests/data/recording_notifier.h"

namespace gleam {
namespace {

// Turns the rows into a map by node name, so tests do not depend on their order. Two rows with the
// same name would collapse into one, so the count of 25 below also shows that the names differ.
std::map<std::string, std::string> rows_of(const PlayerData& record) {
    std::map<std::string, std::string> rows;
    for (const PlayerStatsRow& row : player_stats_rows(record)) {
        rows[std::string(row.node)] = row.text;
    }
    return rows;
}

TEST(PlayerStatsRules, AFreshRecordCountsNothingYet) {
    const auto rows = rows_of(PlayerData{});
    EXPECT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows.at("ExpeditionsCountLabel"), "Expedition Count: 0");
    EXPECT_EQ(rows.at("LongestExpeditionCountLabel"), "Longest Expedition: 0m");
    EXPECT_EQ(rows.at("TotalExpLabel"), "Total Experience Earned: 0.00");
    EXPECT_EQ(rows.at("TotalTimePlayedLabel"), "Total Time Played: 00h:00m:00s");
    EXPECT_EQ(rows.at("TotalExpeditionTime"), "Total Expedition Time: 00M:00D:00h:00m");
}

TEST(PlayerStatsRules, TimesSplitIntoTheirFieldsWithLeadingZeros) {
    struct Case {
        int64_t value;
        const char* played;
        const char* expedition;
    };
    // The same number is read as seconds for time played and as minutes for expeditions. Hours
    // played do not roll over into days: 90061 seconds is 25h:01m:01s. As minutes, 90061 is 62
    // days and 781 minutes; with months of 30 days that is 02M:02D, and 781 minutes is 13h:01m.
    const Case cases[] = {
        {90061, "25h:01m:01s", "02M:02D:13h:01m"},  // a day, an hour, a minute and a second
        {43261, "12h:01m:01s", "01M:00D:01h:01m"},  // thirty days, an hour and a minute
        {360000, "100h:00m:00s", "08M:10D:00h:00m"},
        {59, "00h:00m:59s", "00M:00D:00h:59m"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format_time_played(c.value), c.played) << c.value;
        EXPECT_EQ(format_expedition_time(c.value), c.expedition) << c.value;
    }
}

TEST(PlayerStatsRules, TotalsAreNotAbbreviatedAndTheRunningExpeditionHidesSixOfThem) {
    PlayerData record;
    record.total_experience = 1250000.0;
    record.total_gold = 12.345;
    record.total_insight = 7;
    record.monsters_defeated = 40;
    record.defeated_by_monsters = 2;
    record.total_expedition_time = 90;
    record.sword_level = 3;
    EXPECT_EQ(rows_of(record).at("TotalExpLabel"), "Total Experience Earned: 1250000.00");

    // The same record is read again with just this flag changed, so the difference in the six rows
    // comes from the running expedition. The sword level and the time played stay readable.
    record.active_expedition = true;
    const auto rows = rows_of(record);
    EXPECT_EQ(rows.at("TotalExpLabel"), "Total Experience Earned: In Progress...");
    EXPECT_EQ(rows.at("TotalInsLabel"), "Total Insight Earned: In Progress...");
    EXPECT_EQ(rows.at("TotalGoldLabel"), "Total Gold Earned: In Progress...");
    EXPECT_EQ(rows.at("DefeatedByMonsterLabel"), "Defeated By A Monster: In Progress...");
    EXPECT_EQ(rows.at("MonstersDefeatedLabel"), "Monsters Defeated: In Progress...");
    EXPECT_EQ(rows.at("TotalExpeditionTime"), "Total expedition time: In Progress...");
    EXPECT_EQ(rows.at("SwordLabel"), "Sword Level: 3");
    EXPECT_EQ(rows.at("TotalTimePlayedLabel"), "Total Time Played: 00h:00m:00s");
}

TEST(HelpPagingRules, StopsAtTheIntroAndAtTheCredits) {
    HelpPaging paging;
    // The page number counts from 0 and the label from 1, so page 0 reads "1 / 9".
    EXPECT_EQ(paging.label(), "1 / 9");
    EXPECT_FALSE(paging.can_go_back());
    // last_page() goes back one page rather than to the end, as the "8 / 9" further down shows. On
    // the first page it leaves the number at 0.
    paging.last_page();
    EXPECT_EQ(paging.current_page, 0);
    // Eight steps lead from page 0 to page 8, the last one; a ninth call must not go beyond it.
    for (int i = 0; i < 8; ++i) {
        paging.next_page();
    }
    EXPECT_EQ(paging.label(), "9 / 9");
    EXPECT_FALSE(paging.can_go_forward());
    paging.next_page();
    EXPECT_EQ(paging.current_page, 8);
    paging.last_page();
    EXPECT_EQ(paging.label(), "8 / 9");
}

TEST(HelpPagingRules, EveryPageHasAHeadingAndTheCreditsNameTheTeam) {
    for (std::string_view page : help_page_texts()) {
        EXPECT_NE(page.find("[font_size="), std::string_view::npos) << page;
    }
    EXPECT_NE(help_page_texts()[8].find("The Gleamore team"), std::string_view::npos);
    EXPECT_NE(kCreatedByHeading.find("[font_size=150]Created By"), std::string_view::npos);
}

// The pictures each help page shows in its lines: every one of them is a picture of the game.
TEST(HelpPagingRules, EachPageShowsThePicturesItExplains) {
    ArtRegistry art;
    // The keys are page numbers from 0. A page without an entry has no required pictures, but the
    // pictures it does show must still be found in the registry.
    const std::map<size_t, std::vector<std::string>> wanted = {
        {1, {"X_30_BUTTON_DEFAULT", "DISCORD_BUTTON_DEFAULT"}},
        {2, {"CURRENCY_XP_ICON", "CURRENCY_INSIGHT_ICON", "INVENTORY_ICON", "BACKPACK_ICON"}},
        {4,
         {"GOLD_MODE_BUTTON_DEFAULT", "XP_MODE_BUTTON_DEFAULT", "AUTO_TAP_BUTTON_DEFAULT",
          "GRIND_BUTTON_DEFAULT", "SHOP_BUTTON_DEFAULT", "CHEST_BUTTON_DEFAULT",
          "CHALLENGE_BUTTON_DEFAULT"}},
        {6, {"EXPEDITION_MAP_BUTTON_DEFAULT", "EXPEDITION_SUMMARY_BUTTON_DEFAULT"}},
    };
    for (size_t page = 0; page < help_page_texts().size(); ++page) {
        SCOPED_TRACE(::testing::Message() << "page " << page);
        std::vector<std::string> shown;
        // Parsing the markup finds the pictures as the panel's text would name them; the font and
        // colour are plain defaults because only the image spans matter here.
        for (const RichSpan& span : parse_bbcode(help_page_texts()[page], FontStyle{}, Color{})) {
            if (span.kind == RichSpan::Kind::Image) {
                EXPECT_NE(art.get(span.text), nullptr) << span.text;
                shown.push_back(span.text);
            }
        }
        auto it = wanted.find(page);
        // For a page without an entry the loop runs over an empty list. The conditional makes a
        // vector of its own, and the range-for keeps it alive until the loop ends.
        for (const std::string& picture :
             it == wanted.end() ? std::vector<std::string>{} : it->second) {
            // Checks that each wanted picture is among those shown; further pictures on the page
            // and their order are left open.
            EXPECT_NE(std::find(shown.begin(), shown.end(), picture), shown.end()) << picture;
        }
    }
}

TEST(HiddenPressRules, SecretStepsOpenOnTheFixedPressAndStayOpen) {
    HiddenPresses presses;
    // Starting at 1 and stopping below the limit makes one press fewer than needed, so the next
    // call is the one that opens the step.
    for (int i = 1; i < kSecretButtonPresses; ++i) {
        EXPECT_FALSE(presses.press_secret_button()) << i;
    }
    EXPECT_TRUE(presses.press_secret_button());
    EXPECT_TRUE(presses.press_secret_button()) << "and every press after it";
    // The presses above must not count here: the second button has its own counter and needs its
    // full number of presses.
    for (int i = 1; i < kSecretMenuButtonPresses; ++i) {
        EXPECT_FALSE(presses.press_secret_menu_button()) << i;
    }
    EXPECT_TRUE(presses.press_secret_menu_button());
    EXPECT_TRUE(presses.press_secret_menu_button());
}

TEST(HiddenPressRules, TheDebugAccessOpensOnTheExactPressOnly) {
    HiddenPresses presses;
    for (int i = 1; i < kShowDebugButtonPresses; ++i) {
        EXPECT_FALSE(presses.press_show_debug_button()) << i;
    }
    EXPECT_TRUE(presses.press_show_debug_button());
    // Unlike the two secret steps, this one answers true on a single press, and the press after it
    // gives false again.
    EXPECT_FALSE(presses.press_show_debug_button());
}

TEST(SecretRewardRules, PaysEverythingOnceWithEightToasts) {
    PlayerData record;
    // Starting with 4 gold and two potions shows that the reward is added to what is there: 4 +
    // 36100 gives 36104, and 2 + 5 Health Potions gives 7.
    record.gold = 4.0;
    record.add_potion_to_inventory("Health Potion", 1, 2, "Potion");
    // Created after the starting potion was added, so the eight toasts counted below come from the
    // reward alone.
    testing::RecordingNotifier notifier(record);
    ASSERT_TRUE(pay_secret_reward(record));
    EXPECT_TRUE(record.secret_1);
    EXPECT_EQ(record.experience, 431632.0);
    EXPECT_EQ(record.insight, 52496);
    EXPECT_EQ(record.gold, 36104.0);
    EXPECT_EQ(record.check_item_quantity("Wood"), 22);
    EXPECT_EQ(record.check_item_quantity("Stone"), 22);
    EXPECT_EQ(record.check_item_quantity("Gleamore Shard"), 32);
    EXPECT_EQ(record.check_item_quantity("Gleamore Chunk"), 4);
    EXPECT_EQ(record.check_item_quantity("Health Potion"), 7);
    EXPECT_EQ(record.check_item_quantity("Luck Potion"), 5);
    ASSERT_EQ(notifier.toasts.size(), 8u);
    EXPECT_EQ(notifier.toasts.front(), testing::toast("Wood", 22));
    EXPECT_EQ(notifier.toasts.back(), testing::toast("Luck Potion", 5));

    // A full copy taken after the first payment. The second call must return false and leave the
    // record equal to it, with no further toast.
    const PlayerData paid = record;
    EXPECT_FALSE(pay_secret_reward(record));
    EXPECT_EQ(record, paid) << "a second close pays nothing";
    EXPECT_EQ(notifier.toasts.size(), 8u);
}

// Finds a debug stepper by name and returns a reference into the shared list. An unknown name
// marks the test as failed but does not stop it, so the first stepper is returned to give the
// caller something valid to use.
const DebugStepper& stepper(const std::string& name) {
    for (const DebugStepper& s : debug_steppers()) {
        if (s.name == name) {
            return s;
        }
    }
    ADD_FAILURE() << "no stepper " << name;
    return debug_steppers().front();
}

TEST(DebugRules, TheStepSelectorsCycle) {
    int counter = 1;
    std::vector<int64_t> steps;
    // The counter moves before the step is read, so the list starts at 10. Seven moves make a full
    // round: the seventh gives 1 again and the eighth 10.
    for (int i = 0; i < 8; ++i) {
        counter = next_multiplier_counter(counter);
        steps.push_back(wallet_step(counter));
    }
    EXPECT_EQ(steps, (std::vector<int64_t>{10, 100, 1000, 10000, 100000, 1000000, 1, 10}));

    int hours = 1;
    // Eleven moves take the hours from 1 to 12, and one more wraps them round to 1.
    for (int i = 0; i < 11; ++i) {
        hours = next_hours_counter(hours);
    }
    EXPECT_EQ(hours, 12);
    EXPECT_EQ(next_hours_counter(hours), 1);
}

TEST(DebugRules, SteppersKeepEveryValueWithinItsBounds) {
    PlayerData record;
    // Health is held between 1 and 60: a step down at the bottom and a step up at the top both
    // leave it where it is.
    stepper("health").change(record, -1);
    EXPECT_EQ(record.health, 1);
    record.health = 60;
    stepper("health").change(record, 1);
    EXPECT_EQ(record.health, 60);
    record.power = 4;
    stepper("power").change(record, -1);
    EXPECT_EQ(record.power, 3);
    EXPECT_TRUE(record.power_gate) << "a multiple of three closes the gate";

    // The gate number may go down to 0, unlike health, and shares the upper limit of 60.
    record.latest_gate_opened = 60;
    stepper("latest_gate").change(record, 1);
    EXPECT_EQ(record.latest_gate_opened, 60);
    record.latest_gate_opened = 0;
    stepper("latest_gate").change(record, -1);
    EXPECT_EQ(record.latest_gate_opened, 0);

    stepper("pick").change(record, -1);
    EXPECT_EQ(record.pickaxe_level, 1);
    record.sword_level = 10;
    stepper("sword").change(record, 1);
    EXPECT_EQ(record.sword_level, 11) << "tools have no upper bound";

    record.experience = 400.0;
    // The amount is larger than what is there: 400 - 1000 would be -600, and the stepper stops at
    // 0.
    stepper("experience").change(record, -1000);
    EXPECT_EQ(record.experience, 0.0);
    stepper("insight").change(record, 100);
    EXPECT_EQ(record.insight, 100);

    stepper("backpack_size").change(record, -1);
    EXPECT_EQ(record.backpack_space, 1);
    record.backpack_space = 3;
    // Two single potions of the same kind fill two places. From 3 spaces the first step down gives
    // 2 and the second is refused, since both places are taken.
    record.move_potion_to_backpack("Luck Potion", 1, 1, "Potion");
    record.move_potion_to_backpack("Luck Potion", 1, 1, "Potion");
    stepper("backpack_size").change(record, -1);
    stepper("backpack_size").change(record, -1);
    EXPECT_EQ(record.backpack_space, 2) << "never below the potions already packed";
    stepper("time").change(record, -1);
    EXPECT_EQ(record.offline_time_boost, 1);
}

TEST(DebugRules, ItemSteppersAddWithAToastAndMinusOnAnAbsentItemChangesNothing) {
    PlayerData record;
    testing::RecordingNotifier notifier(record);
    stepper("key_item_9").change(record, 1);
    stepper("slab").change(record, 1);
    EXPECT_EQ(record.check_item_quantity("Demon Crest"), 1);
    // The slab must be stored as the Gleamore alternative of the inventory variant; std::get
    // throws if another type is held.
    EXPECT_EQ(std::get<Gleamore>(record.inventory.at("Gleamore Slab")).size, "Big");
    EXPECT_EQ(notifier.toasts,
              (std::vector<testing::RecordedToast>{testing::toast("Demon Crest", 1),
                                                   testing::toast("Gleamore Slab", 1)}));

    const PlayerData before = record;
    // Taking away an item that is not held must not create an entry with 0 or less; comparing the
    // whole record would show one.
    stepper("bamboo").change(record, -1);
    EXPECT_EQ(record, before);
    stepper("key_item_9").change(record, -1);
    EXPECT_FALSE(record.inventory.contains("Demon Crest")) << "the entry goes at 0";
}

TEST(DebugRules, MovingLastSeenBackAlwaysStoresAUsableTime) {
    constexpr double now = 1'767'225'600.25;
    struct Case {
        std::string last_seen;
        double seconds;
        double expected;
    };
    // The first case is plain subtraction: 1767000000 - 3600 = 1766996400. Where the count starts
    // from now, the quarter second is dropped: 1767225600.25 - 7200 is stored as 1767218400. In
    // the last, 1000 - 43200 would be negative, so 0 is stored.
    const Case cases[] = {
        {"1767000000.0", 3600.0, 1766996400.0},
        {"", 7200.0, 1767218400.0},       // never seen: counts from now
        {"nan", 3600.0, 1767222000.0},    // unreadable: counts from now
        {"-50.0", 3600.0, 1767222000.0},  // below the epoch: counts from now
        {"1000.0", 43200.0, 0.0},         // never below 0
    };
    for (const Case& c : cases) {
        PlayerData record;
        record.last_seen = c.last_seen;
        move_last_seen_back(record, now, c.seconds);
        const double stored = text_to_real(record.last_seen);
        EXPECT_TRUE(std::isfinite(stored)) << c.last_seen;
        EXPECT_EQ(stored, c.expected) << c.last_seen;
    }
}

TEST(DebugRules, ResetProgressionKeepsTheWalletStorageAndLaterBosses) {
    PlayerData record;
    record.health = 9;
    record.health_gate = true;
    record.health_experience_price = 3000;
    record.perception_insight_price = 400;
    record.expedition_count = 7;
    record.expedition_count_string = {"begin", "end"};
    // The reset reaches boss_5 but not boss_6: both are set here, and only boss_6 is set in the
    // expected record.
    record.boss_5 = true;
    record.boss_6 = true;
    record.pickaxe_combo_boost = 5;
    record.active_tapper_highscore = 31;
    record.total_time_played = 500;
    record.gold = 123.0;
    record.insight = 9;
    record.offline_time_boost = 4;
    record.secret_1 = true;
    record.add_building_material_to_inventory("Wood", 3, "Building Material");
    record.move_potion_to_backpack("Health Potion", 1, 1, "Potion");

    reset_progression(record);
    // Starting from a default record makes the check strict: a field changed above and not set
    // again here must be back at its default after the reset.
    PlayerData expected;
    expected.gold = 123.0;
    expected.insight = 9;
    expected.offline_time_boost = 4;
    expected.secret_1 = true;
    expected.boss_6 = true;
    // Both containers are taken from the record after the reset, so the comparison is about the
    // other fields; the Wood count below is what shows that the inventory was kept.
    expected.inventory = record.inventory;
    expected.backpack = record.backpack;
    EXPECT_EQ(record, expected);
    EXPECT_EQ(record.check_item_quantity("Wood"), 3);
}

}  // namespace
}  // namespace gleam
