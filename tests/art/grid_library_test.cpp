/*
 * Tests the text format of the art grids from both ends: the embedded art files must load as a
 * whole, and small handwritten files must give the expected grids or the expected error. A
 * GridLibrary is filled with add_file and then verified with check, after which grids are looked
 * up as file/grid.
 */
#include "game/art/grid_library.h"

#include <gtest/gtest.h>

#include <string>

#include "game/art/art_assets.h"
#include "game/art/art_registry.h"

namespace gleam {
namespace {

TEST(ArtAssets, EveryEmbeddedFileParsesAndEveryGridHasItsColours) {
    ASSERT_FALSE(embedded_art_files().empty());
    EXPECT_NO_THROW(art_grids());
    // An exact count, so adding or removing a shared legend key means changing this number; the
    // grid count below is only a lower bound.
    EXPECT_EQ(art_grids().legend().size(), 33u);
    EXPECT_GT(art_grids().names().size(), 70u);
}

TEST(ArtAssets, AGridReadsItsRowsKeysAndCodeKeys) {
    GridLibrary library;
    // Mixes LF and CRLF line ends on purpose; a stray carriage return would make the first row 4
    // wide instead of 3.
    std::string text =
        "key k OUTLINE\n"
        "# a comment\n"
        "grid dot 3x2\r\n"
        "key Y #102030\n"
        "key Z #10203080\n"
        "code L\n"
        ".kY\r\n"
        "L Z\n";
    library.add_file("game/art/assets/tiny.txt", text);
    library.check();
    // The name joins the file name, without folder and extension, to the name in the grid header.
    const ArtGrid& grid = library.grid("tiny/dot");
    ASSERT_EQ(grid.rows.size(), 2u);
    EXPECT_EQ(grid.rows[0], ".kY");
    EXPECT_EQ(grid.rows[1], "L Z");
    // Only Y and Z are the grid's own colours: k stands before the header and goes to the legend,
    // and the code key L adds no entry here.
    ASSERT_EQ(grid.keys.size(), 2u);
    EXPECT_EQ(grid.keys[0].symbol, 'Y');
    EXPECT_EQ(grid.keys[0].color, Color::rgb8(16, 32, 48));
    // Eight digits carry alpha last: hex 80 is 128.
    EXPECT_EQ(grid.keys[1].color, Color::rgb8(16, 32, 48, 128));
    ASSERT_EQ(library.legend().size(), 1u);
    EXPECT_EQ(library.legend()[0].color, pal::OUTLINE);
    EXPECT_THROW(library.grid("tiny/none"), SpriteGridError);
}

// Each malformed file must name the file and the line of its fault.
TEST(ArtAssets, AMalformedFileNamesItsFileAndLine) {
    struct Case {
        const char* text;
        const char* message_start;
    };
    const Case cases[] = {
        {"grid a 3x2\n...\n..\n", "bad.txt:3: row 1 is 2 wide"},
        {"grid a 3x2\n....\n", "bad.txt:2: row 0 is 4 wide"},
        {"grid a 3x2\n...\n\ngrid b 1x1\n.\n", "bad.txt:3: row 1 is 0 wide"},
        {"grid a 3x2\n...\n", "bad.txt:2: the grid above has 1 rows, its header says 2"},
        {"grid a 3x1\n...\n", ""},
        {"grid a 3x1\n...\n...\n", "bad.txt:3: the grid above already has its 1 rows"},
        {"grid a\n", "bad.txt:1: expected \"grid NAME WIDTHxHEIGHT\""},
        {"grid a 0x3\n", "bad.txt:1: expected \"grid NAME WIDTHxHEIGHT\""},
        {"# x\nkey k NOT_A_COLOUR\n", "bad.txt:2: \"NOT_A_COLOUR\" is neither"},
        {"key kk OUTLINE\n", "bad.txt:1: expected \"key C COLOUR\""},
        {"key k #12345g\n", "bad.txt:1: \"#12345g\" is neither"},
        {"key k #1234567\n", "bad.txt:1: \"#1234567\" is neither"},
        {"key k #-12345\n", "bad.txt:1: \"#-12345\" is neither"},
        {"...\n", "bad.txt:1: expected \"grid\", \"key\" or a comment"},
        {"grid a 1x1\n.\ngrid a 1x1\n.\n", "bad.txt:3: a second grid named \"a\""},
        {"grid a 3x2\n...\n.Q.\n", "bad.txt:3: column 2: character 'Q' has no colour"},
    };
    for (const Case& c : cases) {
        // A fresh library for each case, since many of them reuse the grid name "a".
        GridLibrary library;
        std::string message;
        try {
            library.add_file("assets/bad.txt", c.text);
            // Kept inside the try with add_file, so a case passes whichever of the two calls
            // reports the fault.
            library.check();
        } catch (const ArtAssetError& e) {
            message = e.what();
        }
        // An empty expectation marks the well-formed case, which must raise no error.
        if (std::string(c.message_start).empty()) {
            EXPECT_EQ(message, "") << c.text;
        } else {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test and the rest of the message may vary.
            EXPECT_EQ(message.rfind(std::string("assets/") + c.message_start, 0), 0u)
                << c.text << " gave: " << message;
        }
    }
}

}  // namespace
}  // namespace gleam
