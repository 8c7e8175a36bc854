/*
 * Plants things in a data folder that the save layer would not have put there, such as folders at
 * its temporary names, journals it could not have written and names too long for it, and checks
 * how a start deals with them. The plants must be in place before Start, because it is Start that
 * recovers the folder. After it come the checks on warnings and on what is left, and often a write
 * through DataFiles and a Quit, to show that saving still works. Two tests ask DiskCommit directly
 * instead, one about the size of a commit and one about which names it takes.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/storage/data_files.h"
#include "platform/storage/disk_commit.h"
#include "support/power_cut_disk.h"
#include "support/shared_folder.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using SharedFolderStorageTest = GameTest;

// Players copy save folders from one another, so a journal may name anything and anything may stand at
// the save layer's own names.
TEST_F(SharedFolderStorageTest, WhatNoCommitCouldLeaveIsClearedAwayWithAWarningAndSavingGoesOn) {
    for (const OddName& odd : OddNames()) {
        SCOPED_TRACE(odd.what);
        for (const auto& entry : std::filesystem::directory_iterator(game.PathOf(""))) remove_all(entry);
        const SharedFolder folder(game.PathOf("deep/er/data"));
        odd.plant(folder);
        // Taken after the planting and before the start, so that it holds the odd thing's own
        // traces. It is compared twice, after recovery and after the saves, since either could
        // reach out of the data folder through a link.
        const auto outside = folder.Outside();
        game.environment.dataFolder = folder.data.string();
        game.Start({});

        EXPECT_THAT(game.TakeWarnings(), ElementsAre(HasSubstr(odd.name)));
        EXPECT_EQ(folder.Outside(), outside);
        // A journal is discarded whole, and what waited beside a file is cleared away.
        FolderFiles inside{{"preferences.json", std::string(SharedFolder::Progress)},
                           {"a.json", "old"},
                           {"saves", "<no file>"},
                           {"link", "<no file>"}};
        // For an odd thing that is kept rather than cleared, one more name is expected in the
        // folder; without keptAs the map above must match exactly.
        if (odd.keptAs) inside[*odd.keptAs] = "<no file>";
        EXPECT_EQ(FilesIn(folder.data), inside);

        for (const char* name : {"a.json", "b.json", "purchasedPigment.json"}) DataFiles::Write(name, "3");
        game.Quit();
        EXPECT_THAT(game.TakeErrors(), IsEmpty());
        for (const char* name : {"a.json", "b.json", "purchasedPigment.json"})
            EXPECT_EQ(game.ReadFile(fmt::format("deep/er/data/{}", name)), "3") << name;
        EXPECT_EQ(folder.Outside(), outside);
    }
}

// A start keeps a folder at the journal's name aside itself, so the next odd thing there finds it taken.
TEST_F(SharedFolderStorageTest, WhatIsKeptAsideNeverLandsOnAnythingKeptBefore) {
    // Start has to pass over this name in every case. An empty folder is the case that a bare
    // rename would get wrong, because POSIX lets a folder replace an empty one without an error.
    const std::filesystem::path kept = game.PathOf("commit.journal.damaged");
    const struct {
        const char* what;
        std::function<void()> plant;
    } keptBefore[] = {
        {"an empty folder", [&] { std::filesystem::create_directory(kept); }},
        {"a folder holding a file",
         [&] {
             std::filesystem::create_directory(kept);
             std::ofstream(kept / "older.txt") << "older";
         }},
        {"a link", [&] { std::filesystem::create_symlink("older.txt", kept); }},
        {"a file", [&] { std::ofstream(kept) << "older"; }},
    };
    for (const auto& [what, plant] : keptBefore) {
        SCOPED_TRACE(what);
        game.Kill();
        for (const auto& entry : std::filesystem::directory_iterator(game.PathOf(""))) remove_all(entry);
        plant();
        // symlink_status looks at the name itself. The planted link points to a file that does not
        // exist, so a check that follows links would take the name for free.
        const FolderFiles older = std::filesystem::is_directory(std::filesystem::symlink_status(kept))
                                      ? FilesIn(kept)
                                      : FolderFiles();
        const auto olderKind = std::filesystem::symlink_status(kept).type();
        // The folder at the journal's name has a folder inside, so that the check on
        // commit.journal.damaged.2/inside shows it was moved with its contents.
        std::filesystem::create_directories(game.PathOf("commit.journal/inside"));
        game.Start({});
        EXPECT_THAT(game.TakeWarnings(), ElementsAre(HasSubstr("commit.journal.damaged.2")));
        EXPECT_EQ(std::filesystem::symlink_status(kept).type(), olderKind);
        if (olderKind == std::filesystem::file_type::directory) {
            EXPECT_EQ(FilesIn(kept), older);
        }
        EXPECT_TRUE(std::filesystem::is_directory(game.PathOf("commit.journal.damaged.2/inside")));
        DataFiles::Write("a.json", "1");
        DataFiles::Write("b.json", "1");
        game.Quit();
        EXPECT_EQ(game.ReadFile("a.json"), "1");
    }
}

// A commit leaves nothing but files at its temporary names, so such a journal came from elsewhere.
TEST_F(SharedFolderStorageTest, AJournalIsDiscardedWholeWhenOneOfTheFilesItWouldPutInPlaceIsNoFile) {
    game.Kill();
    game.WriteFile("a.json", "old");
    game.WriteFile("b.json", "old");
    game.WriteFile("b.json.tmp", "new");
    // Only a.json has a folder at its temporary name. The one of b.json is a proper file, yet
    // b.json must stay old too: putting just one of the two in place would mix two moments.
    std::filesystem::create_directory(game.PathOf("a.json.tmp"));
    game.WriteFile("commit.journal", R"({"replace":["a.json","b.json"],"delete":[]})");
    game.Start({});
    EXPECT_EQ(FilesIn(game.PathOf("")), (FolderFiles{{"a.json", "old"}, {"b.json", "old"}}));
    EXPECT_THAT(game.TakeWarnings(), ElementsAre(HasSubstr("commit.journal"), HasSubstr("a.json.tmp")));
}

// A journal no commit could write must neither stop every start from saving nor keep the player waiting.
TEST_F(SharedFolderStorageTest, AJournalWithANameTooLongOrOfMegabytesNeitherStallsNorStopsTheSaves) {
    // One byte more than the 255 that a file name may have on the usual Linux file systems, so
    // even asking the disk about it ends in an error that recovery has to get past.
    const std::string tooLong(256, 'x');
    std::string megabytes = R"({"replace":["a.json")";
    // Adds about 4.4 million bytes: nine fixed characters for each of the 300,000 names, and their
    // digits.
    for (int name = 0; name < 300'000; ++name) megabytes += fmt::format(R"(,"f{}.json")", name);
    megabytes += R"(],"delete":[]})";
    const struct {
        std::string journal;
        std::optional<std::string> keptAs;
    } journals[] = {
        {fmt::format(R"({{"replace":["a.json","{}"],"delete":[]}})", tooLong), std::nullopt},
        {fmt::format(R"({{"replace":["a.json"],"delete":["{}"]}})", tooLong), std::nullopt},
        {megabytes, "commit.journal.damaged"},
    };
    for (const auto& [journal, keptAs] : journals) {
        SCOPED_TRACE(journal.substr(0, 40));
        game.Kill();
        // The journal of the pass before may have been kept aside, and it would push the next one
        // on to another name.
        std::filesystem::remove_all(game.PathOf(""));
        std::filesystem::create_directory(game.PathOf(""));
        game.WriteFile("a.json", "old");
        game.WriteFile("a.json.tmp", "new");
        game.WriteFile("commit.journal", journal);
        game.Start({});
        EXPECT_THAT(game.TakeWarnings(), ElementsAre(HasSubstr("commit.journal")));
        FolderFiles inside{{"a.json", "old"}};
        // Only the huge journal is kept aside, with its text unchanged. The two with a name too
        // long are dropped, and in all three cases a.json.tmp goes and a.json keeps its old text.
        if (keptAs) inside[*keptAs] = journal;
        // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of journal.
        EXPECT_TRUE(FilesIn(game.PathOf("")) == inside);
        DataFiles::Write("a.json", "2");
        DataFiles::Write("b.json", "2");
        game.Quit();
        EXPECT_EQ(game.ReadFile("a.json"), "2");
        EXPECT_EQ(game.ReadFile("b.json"), "2");
    }
}

// A start keeps such a journal aside unread, so no commit may write one.
TEST_F(SharedFolderStorageTest, ACommitTooLargeForItsJournalFailsBeforeAnythingIsWritten) {
    DiskCommit::Changes changes;
    // Each name takes 14 characters and two quotes in the journal, so 16 bytes a name is less than
    // it really needs. Once the count times 16 passes the limit, the journal is sure to be too
    // large.
    for (int name = 0; changes.size() * 16 <= DiskCommit::MostJournalBytes; ++name)
        changes[fmt::format("file-{:04}.json", name)] = "1";
    std::vector<WriteStep> steps;
    try {
        // The hook would note even the creation of a first temporary file, so an empty list of
        // steps shows that the size is checked before the disk is touched.
        DiskCommit::Write(*RealDisk().OpenFolder(game.PathOf("").string()), changes, [&](WriteStep step) {
            steps.push_back(step);
            return 0;
        });
        ADD_FAILURE() << "The commit went through";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code().value(), EFBIG);
    }
    EXPECT_THAT(steps, IsEmpty());
    EXPECT_THAT(FilesIn(game.PathOf("")), IsEmpty());
}

// No commit writes beside a name that long, so nothing there may stop a start.
TEST_F(SharedFolderStorageTest, AnOddThingBesideANameThatNoCommitCanHoldIsLeftAlone) {
    game.Kill();
    // With its ending the name has exactly 255 bytes, which the disk still takes. The 251 before
    // the ending are more than the 222 that a commit allows, so no commit can own this temporary
    // name.
    const std::string name = std::string(251, 'x') + ".tmp";
    std::filesystem::create_directories(game.PathOf(name) / "inside");
    game.Start({});
    EXPECT_TRUE(std::filesystem::is_directory(game.PathOf(name) / "inside"));
    DataFiles::Write("a.json", "1");
    game.Quit();
    EXPECT_EQ(game.ReadFile("a.json"), "1");
}

// The limit lies between 222 and 223 bytes, which leaves 33 of the usual 255 for endings such as
// .tmp or .damaged with a number. The name with a zero byte is built with its length given, as it
// would otherwise end after the first letter and pass as a plain name.
TEST(CommitNameTest, OnlyAPlainNameOfAFileThatIsNoneOfTheCommitsOwnAndLeavesRoomForItsCopiesIsAFileName) {
    const struct {
        std::string name;
        bool isFileName;
    } names[] = {
        {"savegame.json", true},
        {".hidden", true},
        {"..json", true},
        {std::string(222, 'x'), true},
        {"", false},
        {".", false},
        {"..", false},
        {"saves/slot.json", false},
        {"/savegame.json", false},
        {std::string("a\0b", 3), false},
        {"commit.journal", false},
        {"savegame.json.tmp", false},
        {".tmp", false},
        {std::string(223, 'x'), false},
        {std::string(256, 'x'), false},
    };
    for (const auto& [name, isFileName] : names)
        EXPECT_EQ(DiskCommit::IsFileName(name), isFileName) << name.substr(0, 20) << " of " << name.size();
}

}  // namespace
}  // namespace Testing
