#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/storage/data_files.h"
#include "platform/storage/json_file.h"
#include "platform/storage/preferences.h"
#include "support/passing_disk.h"
#include "support/power_cut_disk.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

using HeldFolderTest = GameTest;

/// Holds a folder as another copy of the game would, for as long as it lives.
class OtherCopy {
public:
    explicit OtherCopy(const std::filesystem::path& folder)
        : _folder(open(folder.c_str(), O_RDONLY | O_DIRECTORY)) {}
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;
    ~OtherCopy() {
        if (_folder >= 0) close(_folder);
    }

    /// Whether it could take the folder for itself.
    bool Holds() const { return _folder >= 0 && flock(_folder, LOCK_EX | LOCK_NB) == 0; }

private:
    int _folder;
};

// The player deletes the folder to start again while the game still runs, or links it to another drive,
// and may start a second copy on what is at the path then.
TEST_F(HeldFolderTest, AFolderRemovedOrReplacedWhileTheGameRunsTakesNothingMoreOfTheRun) {
    const std::filesystem::path folder = game.PathOf("").parent_path();
    const std::filesystem::path moved = folder.string() + ".moved", drive = folder.string() + ".drive";
    const FolderFiles otherStory{{"a.json", "other"}, {"pouch.json", "[damaged"}};
    const struct {
        const char* what;
        std::function<void()> change;
        bool isReplaced;
    } changes[] = {
        {"removed", [&] { std::filesystem::remove_all(folder); }, false},
        {"removed, and made anew by another copy",
         [&] {
             std::filesystem::remove_all(folder);
             MakeFolder(folder, otherStory);
         },
         true},
        {"moved away, and another made in its place",
         [&] {
             std::filesystem::rename(folder, moved);
             MakeFolder(folder, otherStory);
         },
         true},
        {"replaced by a link to a folder on another drive",
         [&] {
             std::filesystem::remove_all(folder);
             MakeFolder(drive, otherStory);
             std::filesystem::create_directory_symlink(drive, folder);
         },
         true},
        {"replaced by a link that leads nowhere",
         [&] {
             std::filesystem::remove_all(folder);
             std::filesystem::create_directory_symlink(folder, folder);
         },
         false},
    };
    for (const auto& [what, change, isReplaced] : changes) {
        SCOPED_TRACE(what);
        game.Kill();
        for (const std::filesystem::path& path : {folder, moved, drive}) std::filesystem::remove_all(path);
        MakeFolder(folder, {{"pouch.json", "[damaged"}});
        game.Start({});
        DataFiles::Write("a.json", "1");
        DataFiles::Write("b.json", "1");
        game.Step();
        DataFiles::WaitForDisk();

        change();
        const OtherCopy other(folder);
        EXPECT_EQ(other.Holds(), isReplaced);
        DataFiles::Append("events.jsonl", "{}\n");
        // A commit of several files, then one of a single file, a damaged file kept aside and the quit.
        DataFiles::Write("a.json", "2");
        DataFiles::Write("b.json", "2");
        game.Step();
        DataFiles::WaitForDisk();
        EXPECT_THAT(game.TakeErrors(),
                    ElementsAre(AllOf(StartsWith(fmt::format("The data folder \"{}\"", folder.string())),
                                      HasSubstr("was removed or replaced while the game ran"),
                                      EndsWith(", and nothing more is saved in this run"))));
        DataFiles::Write("a.json", "3");
        game.Step();
        DataFiles::SetAside("pouch.json", "it is damaged");
        DataFiles::Write("a.json", "4");
        game.Quit();
        if (isReplaced) {
            EXPECT_EQ(FilesIn(folder), otherStory);
        } else {
            std::error_code noFolder;
            EXPECT_FALSE(std::filesystem::is_directory(folder, noFolder));
        }
        // What the run saved before stays where it was.
        if (std::filesystem::exists(moved)) {
            EXPECT_EQ(
                FilesIn(moved),
                (FolderFiles{
                    {"a.json", "1"}, {"b.json", "1"}, {"events.jsonl", "{}\n"}, {"pouch.json", "[damaged"}}));
        }
    }
    game.Kill();
    for (const std::filesystem::path& path : {folder, moved, drive}) std::filesystem::remove_all(path);
    std::filesystem::create_directory(folder);
}

// The player deletes the folder while a commit is under way, which it cuts short.
TEST_F(HeldFolderTest, AFolderRemovedInTheMiddleOfACommitIsReportedOnceAndNothingMoreIsSaved) {
    const std::filesystem::path folder = game.PathOf("").parent_path();
    int syncs = 0;
    game.App().Surroundings().writeFault = [&](WriteStep step) {
        if (step == WriteStep::SyncFile && ++syncs == 2) std::filesystem::remove_all(folder);
        return 0;
    };
    DataFiles::Write("a.json", "1");
    DataFiles::Write("b.json", "1");
    game.Step();
    DataFiles::WaitForDisk();
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("was removed or replaced while the game ran")));
    DataFiles::Write("a.json", "2");
    game.Quit();
    EXPECT_FALSE(std::filesystem::exists(folder));
    std::filesystem::create_directory(folder);
}

// The folder may be missing as the game starts: deleted by the player, or a link to a drive that is not
// mounted yet. A run saves only into a folder that it made and holds.
TEST_F(HeldFolderTest, AFolderMissingAtTheStartIsMadeAndHeldAndOneThatCannotBeMadeSavesNothing) {
    const std::filesystem::path root = game.PathOf("").parent_path();
    const std::filesystem::path drive = root / "drive", link = root / "link";
    const struct {
        const char* what;
        std::filesystem::path folder;
        bool canBeMade;
    } missing[] = {
        {"a folder", root / "data", true},
        {"a folder in a folder that is missing too", root / "new" / "data", true},
        {"a link to a drive that is mounted later", link, false},
    };
    std::filesystem::create_directory_symlink(drive, link);
    for (const auto& [what, folder, canBeMade] : missing) {
        SCOPED_TRACE(what);
        game.environment.dataFolder = folder.string();
        game.Start({});
        Preferences::SetInt("Level", 2);
        DataFiles::Write("a.json", "1");
        game.Step();
        if (canBeMade) {
            EXPECT_FALSE(OtherCopy(folder).Holds());
            game.Quit();
            EXPECT_EQ(FilesIn(folder),
                      (FolderFiles{{"a.json", "1"}, {"preferences.json", R"({"Level":2})"}}));
            EXPECT_THAT(game.TakeErrors(), IsEmpty());
        } else {
            EXPECT_THAT(game.TakeErrors(), ElementsAre(AllOf(HasSubstr("could not be held"),
                                                             EndsWith("nothing more is saved in this run"))));
            MakeFolder(drive, {{"preferences.json", R"({"Level":5})"}});
            game.Step();
            game.Quit();
            EXPECT_EQ(FilesIn(drive), (FolderFiles{{"preferences.json", R"({"Level":5})"}}));
            EXPECT_THAT(game.TakeErrors(), IsEmpty());
        }
    }
    game.environment.dataFolder = game.PathOf("").parent_path().string();
}

/// The system's disk, on which no folder can be held.
class NoLockingDisk final : public PassingDisk {
public:
    bool Hold(const Folder&) override { throw std::system_error(ENOLCK, std::generic_category()); }
};

// As for a second copy, the progress is shown and nothing in the folder is touched.
TEST_F(HeldFolderTest, AFolderThatCannotBeHeldIsReadAndNothingInItIsChanged) {
    NoLockingDisk disk;
    game.Kill();
    game.WriteFile("preferences.json", R"({"Money":700.0})");
    game.WriteFile("pouch.json", "[damaged");
    game.WriteFile("a.json.tmp", "left by a kill");
    const FolderFiles before = FilesIn(game.PathOf(""));
    game.environment.disk = &disk;
    game.Start({});
    EXPECT_THAT(game.TakeErrors(), ElementsAre(AllOf(HasSubstr("could not be held"),
                                                     EndsWith("nothing more is saved in this run"))));
    EXPECT_EQ(Preferences::GetFloat("Money"), 700.0f);
    DataFiles::SetAside("pouch.json", "it is damaged");
    EXPECT_THAT(game.TakeWarnings(), ElementsAre(HasSubstr("is left as it is")));
    Preferences::SetFloat("Money", 5.0f);
    game.Quit();
    game.environment.disk = &RealDisk();
    EXPECT_EQ(FilesIn(game.PathOf("")), before);
}

}  // namespace
}  // namespace Testing
