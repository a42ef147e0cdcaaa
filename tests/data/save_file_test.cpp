/*
 * Tests the file side of saving in a temporary folder: creating the save folder, replacing a save
 * in one step, and moving an unreadable save out of the way. The main promise checked is that a
 * failed write leaves what was there before, with no temporary file beside it. Failures are
 * provoked for real, with a missing folder, a directory in the target's place and a limit on file
 * size. The change listener, the size limit and the signal handler belong to the whole process, so
 * the tests that set them also put them back.
 */
#include "game/data/save_file.h"

#include <signal.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <string>

#include "game/data/save_codec.h"
#include "platform/files/durable_file.h"
#include "tests/data/sample_player_data.h"
#include "tests/data/temp_folder.h"

namespace gleam {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no defined order, so sorting is what makes the lists comparable.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SaveFile, PathsUnderTheDataDirectory) {
    EXPECT_EQ(main_save_path("/data"), fs::path("/data/save/PlayerData.json"));
    EXPECT_EQ(backup_save_path("/data"), fs::path("/data/save/backup/PlayerData.json"));
}

TEST(SaveFile, VerifySaveDirectoryCreatesParents) {
    testing::TempFolder folder;
    const fs::path backup = folder.path() / "save" / "backup";
    EXPECT_TRUE(verify_save_directory(backup));
    EXPECT_TRUE(fs::is_directory(backup));
    // An existing folder counts as success, so callers can run this before each save. A regular
    // file at that path does not.
    EXPECT_TRUE(verify_save_directory(backup));  // already there

    testing::write_text(folder.path() / "file", "x");
    EXPECT_FALSE(verify_save_directory(folder.path() / "file"));
}

TEST(SaveFile, WriteReplacesTheFileAndLeavesNoTemporary) {
    testing::TempFolder folder;
    const fs::path target = folder.path() / "PlayerData.json";
    testing::write_text(target, "old");
    const WriteResult result = write_file_atomically(target, "new contents");
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(testing::read_text(target), "new contents");
    // Listing the whole folder catches a leftover temporary file whatever its name is.
    EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"PlayerData.json"});
}

TEST(SaveFile, SavedRecordLoadsBack) {
    testing::TempFolder folder;
    // The folder must exist first, since write_file_atomically does not create missing parents.
    ASSERT_TRUE(verify_save_directory(folder.path() / kSaveFolder));
    const fs::path target = main_save_path(folder.path());
    const PlayerData record = testing::sample_player_data();
    ASSERT_TRUE(write_file_atomically(target, encode_player_data(record)).ok);
    const LoadResult loaded = load_player_data_file(target);
    ASSERT_EQ(loaded.status, LoadStatus::Loaded) << loaded.reason;
    EXPECT_EQ(*loaded.player_data, record);
}

TEST(SaveFile, WriteIntoAMissingFolderFailsAndSaysWhy) {
    testing::TempFolder folder;
    const WriteResult result =
        write_file_atomically(folder.path() / "nowhere" / "PlayerData.json", "contents");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("No such file or directory"), std::string::npos) << result.error;
}

// Where files are written out elsewhere after a change (the browser's IndexedDB), each saved file
// is named once it is in place, and a write that failed names nothing.
std::vector<fs::path> changed_files;
// Appends to a list outside any test, so a test using it has to clear the list first.
void remember_change(const fs::path& changed) {
    changed_files.push_back(changed);
}

TEST(SaveFile, EachReplacedFileIsToldToTheListenerOnceAndFailuresAreNot) {
    testing::TempFolder folder;
    changed_files.clear();
    set_durable_change_listener(&remember_change);
    const fs::path target = folder.path() / "PlayerData.json";
    EXPECT_TRUE(write_file_atomically(target, "one").ok);
    EXPECT_TRUE(write_file_atomically(target, "two").ok);
    EXPECT_FALSE(write_file_atomically(folder.path() / "nowhere" / "PlayerData.json", "x").ok);
    // Detaches the listener, or later tests in this process would keep adding to the list. The
    // write of "three" shows that saving works without one, and the two entries expected below are
    // "one" and "two".
    set_durable_change_listener(nullptr);
    EXPECT_TRUE(write_file_atomically(target, "three").ok);
    EXPECT_EQ(changed_files, (std::vector<fs::path>{target, target}));
}

// A file cannot be renamed over a directory, so the failure comes at the last step, after the
// contents were written. The temporary must be removed on this path too.
TEST(SaveFile, WriteOverADirectoryFailsAndLeavesItAlone) {
    testing::TempFolder folder;
    const fs::path target = folder.path() / "PlayerData.json";
    fs::create_directory(target);
    testing::write_text(target / "inside", "kept");
    const WriteResult result = write_file_atomically(target, "contents");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("could not replace"), std::string::npos) << result.error;
    EXPECT_EQ(testing::read_text(target / "inside"), "kept");
    EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"PlayerData.json"});
}

// Limits the size of files this process may write, the way a full disk would stop a write.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
        // ignored, the write fails with EFBIG instead, and the code under test can report it. This
        // comes before the limit is lowered.
        old_handler_ = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_limit_);
        rlimit limit = old_limit_;
        // Lowers only the soft limit. The hard one stays as it was, so the destructor can raise
        // the soft limit again without special rights.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit first, so the signal is still ignored for as long as the low limit
    // applies.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_limit_);
        ::signal(SIGXFSZ, old_handler_);
    }

  private:
    rlimit old_limit_{};
    sighandler_t old_handler_;
};

TEST(SaveFile, FailedWriteKeepsTheOldFileAndRemovesTheTemporary) {
    testing::TempFolder folder;
    const fs::path target = folder.path() / "PlayerData.json";
    testing::write_text(target, "previous save");
    WriteResult result;
    {
        // The inner block ends the limit before the checks run, so the test program's own output
        // to a file is not cut short. The write asks for 65536 bytes against a limit of 1024, so
        // it fails partway.
        FileSizeLimit limit(1024);
        result = write_file_atomically(target, std::string(64 * 1024, 'x'));
    }
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("could not write"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("File too large"), std::string::npos) << result.error;
    EXPECT_EQ(testing::read_text(target), "previous save");
    EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"PlayerData.json"});
}

// Both files are kept with the same timestamp, so the second name would clash with the first. It
// gets "-1" after the number, and the earlier file keeps its contents.
TEST(SaveFile, CorruptFileIsKeptBesideWithoutOverwriting) {
    testing::TempFolder folder;
    const fs::path target = folder.path() / "PlayerData.json";
    testing::write_text(target, "first bad");
    const fs::path first = keep_corrupt_file(target, 1737200000);
    EXPECT_EQ(first, folder.path() / "PlayerData.corrupt-1737200000.json");
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(testing::read_text(first), "first bad");

    testing::write_text(target, "second bad");
    const fs::path second = keep_corrupt_file(target, 1737200000);
    EXPECT_EQ(second, folder.path() / "PlayerData.corrupt-1737200000-1.json");
    EXPECT_EQ(testing::read_text(first), "first bad");
    EXPECT_EQ(testing::read_text(second), "second bad");
}

TEST(SaveFile, DirectoryInPlaceOfTheSaveIsMovedAside) {
    testing::TempFolder folder;
    const fs::path target = folder.path() / "PlayerData.json";
    // A directory in the save's place would block each later write, so it is moved aside under the
    // same naming as a file.
    fs::create_directory(target);
    const fs::path kept = keep_corrupt_file(target, 5);
    EXPECT_EQ(kept, folder.path() / "PlayerData.corrupt-5.json");
    EXPECT_TRUE(fs::is_directory(kept));
    EXPECT_FALSE(fs::exists(target));
}

TEST(SaveFile, KeepingAMissingFileGivesNoPath) {
    testing::TempFolder folder;
    // An empty path is how the caller learns that nothing was kept.
    EXPECT_TRUE(keep_corrupt_file(folder.path() / "PlayerData.json", 5).empty());
}

}  // namespace
}  // namespace gleam
