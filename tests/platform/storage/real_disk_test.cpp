/*
 * Checks on the real file system what a simulated disk cannot show. The fixture's tests make a
 * folder, commit to it while SystemCalls records or fails the syncs, and compare both the synced
 * paths and the files left with what the commit should give. The last test keeps one folder open
 * while it is moved, replaced at its old path and deleted, and checks that reads and writes follow
 * the open folder and not the path.
 */
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/storage/disk_commit.h"
#include "support/power_cut_disk.h"
#include "support/system_calls.h"

namespace Testing {
namespace {

using namespace Platform;
using testing::Contains;
using testing::ElementsAreArray;
using testing::Not;

/// A folder's files and the commit that changes them.
struct RealCommit {
    const char* name;
    FolderFiles before;
    DiskCommit::Changes changes;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as the
// struct.
void PrintTo(const RealCommit& commit, std::ostream* out) {
    *out << commit.name;
}

const RealCommit OfOneFile{"OneFile", {{"savegame.json", "1"}}, {{"savegame.json", "2"}}};
const RealCommit OfSeveralFilesAndADeletion{
    "SeveralFiles",
    {{"a.json", "1"}, {"b.json", "1"}, {"gone.json", "1"}},
    {{"a.json", "2"}, {"b.json", "2 and more"}, {"c.json", "new"}, {"gone.json", std::nullopt}}};

/// What the folder holds once the commit has landed.
FolderFiles After(const RealCommit& commit) {
    // For several files this gives a.json "2", b.json "2 and more" and c.json "new", with
    // gone.json erased.
    FolderFiles files = commit.before;
    for (const auto& [name, text] : commit.changes) {
        if (text) {
            files[name] = *text;
        } else {
            files.erase(name);
        }
    }
    return files;
}

const char* StepName(WriteStep step) {
    switch (step) {
        case WriteStep::CreateTemporary: return "CreateTemporary";
        case WriteStep::Write: return "Write";
        case WriteStep::SyncFile: return "SyncFile";
        case WriteStep::Commit: return "Commit";
        case WriteStep::Rename: return "Rename";
        case WriteStep::SyncFolder: return "SyncFolder";
        case WriteStep::EndCommit: return "EndCommit";
    }
    // Reached only by a value that is none of the enumerators. With no default in the switch, a
    // compiler can warn when a new step lacks a name.
    return "?";
}

/// A step of a commit, by name, with the paths synced while it ran.
using StepSyncs = std::pair<std::string, std::vector<std::string>>;

class RealDiskCommitTest : public testing::TestWithParam<RealCommit> {
protected:
    RealDiskCommitTest() {
        std::string path = std::filesystem::temp_directory_path() / "mixora-real-disk-XXXXXX";
        if (!mkdtemp(path.data())) throw std::runtime_error("Could not make a folder for the test");
        // The system names a synced descriptor by its path with every link resolved.
        root = std::filesystem::canonical(path);
        folder = root / "data";
        // Done before a test creates its SystemCalls, so the setup is not part of what the test
        // watches.
        MakeFolder(folder, GetParam().before);
    }
    ~RealDiskCommitTest() override { std::filesystem::remove_all(root); }

    std::filesystem::path root, folder;
};

TEST_P(RealDiskCommitTest, EachSyncStepSyncsTheFileOrFolderItIsFor) {
    SystemCalls calls;
    std::vector<WriteStep> steps;
    // How many syncs had been made as each step began. The callback runs before the step acts, so
    // the syncs of step i lie between entry i and entry i + 1.
    std::vector<std::size_t> syncsBefore;
    // The temporary file that each step's listing shows was last made.
    std::vector<std::string> written;
    std::set<std::string> temporaries;
    DiskCommit::Write(*RealDisk().OpenFolder(folder.string()), GetParam().changes, [&](WriteStep step) {
        steps.push_back(step);
        syncsBefore.push_back(calls.Synced().size());
        // Starts from the previous step's file, so a step that finds no new temporary file keeps
        // the last one made.
        written.push_back(written.empty() ? "" : written.back());
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            // The insertion succeeds only for a name not seen before, which tells a new temporary
            // file from those still waiting to be renamed.
            if (name.ends_with(DiskCommit::TemporarySuffix) && temporaries.insert(name).second)
                written.back() = name;
        }
        return 0;
    });
    const std::vector<std::string> synced = calls.Synced();
    // One entry more than there are steps, so that the last step has an end to its range too.
    syncsBefore.push_back(synced.size());
    // Without these two, a commit that reported no sync steps and synced nothing would pass the
    // comparison below.
    ASSERT_THAT(steps, Contains(WriteStep::SyncFile));
    ASSERT_THAT(steps, Contains(WriteStep::SyncFolder));

    std::vector<StepSyncs> taken, expected;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        taken.emplace_back(StepName(steps[step]),
                           std::vector<std::string>(synced.begin() + syncsBefore[step],
                                                    synced.begin() + syncsBefore[step + 1]));
        std::vector<std::string> paths;
        // Steps that are not listed expect an empty list, so a sync made in the wrong step fails
        // the test just as a missing one does.
        switch (steps[step]) {
            case WriteStep::SyncFile: paths = {folder / written[step]}; break;
            // This step makes the journal durable, so the sync has to be of the journal and not of
            // a file it names.
            case WriteStep::Commit: paths = {folder / DiskCommit::JournalName}; break;
            case WriteStep::SyncFolder: paths = {folder}; break;
            default: break;
        }
        expected.emplace_back(StepName(steps[step]), paths);
    }
    EXPECT_THAT(taken, ElementsAreArray(expected));
    EXPECT_EQ(FilesIn(folder), After(GetParam()));
}

TEST_P(RealDiskCommitTest, ASyncThatFailsFailsTheCommitAndTheOldFilesStand) {
    SystemCalls calls;
    calls.Fail(SystemCall::Fsync, EIO);
    try {
        DiskCommit::Write(*RealDisk().OpenFolder(folder.string()), GetParam().changes, {});
        // Reached only if Write did not throw, which would mean that the failed sync went
        // unnoticed.
        ADD_FAILURE() << "The commit went through";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code().value(), EIO);
    }
    FolderFiles files = FilesIn(folder);
    // A failed commit may leave temporary files behind. Any other extra, missing or changed file
    // still fails the comparison.
    std::erase_if(files, [](const auto& file) { return file.first.ends_with(DiskCommit::TemporarySuffix); });
    EXPECT_EQ(files, GetParam().before);
    // Shows that a sync was really attempted, so the old files stand because of its failure and
    // not because the commit never got that far.
    EXPECT_THAT(calls.Synced(), Not(testing::IsEmpty()));
}

// The player may move or delete the folder while the game runs, and another copy may make a new one at
// its path: what is written then goes with the folder that was opened, or nowhere.
TEST(RealDiskFolderTest, AnOpenFolderIsReachedThroughItselfWhereverItIsMovedAndOnceItIsRemoved) {
    std::string path = std::filesystem::temp_directory_path() / "mixora-real-disk-XXXXXX";
    ASSERT_TRUE(mkdtemp(path.data()));
    const std::filesystem::path root = path, folder = root / "data", moved = root / "moved";
    MakeFolder(folder, {{"a.json", "1"}});
    Disk& disk = RealDisk();
    const std::unique_ptr<Disk::Folder> opened = disk.OpenFolder(folder.string());
    EXPECT_TRUE(disk.IsInPlace(*opened));

    std::filesystem::rename(folder, moved);
    // The old path now leads to a different folder with a file of the same name, so anything that
    // went by the path would read "other" or overwrite it.
    MakeFolder(folder, {{"a.json", "other"}});
    EXPECT_FALSE(disk.IsInPlace(*opened));
    EXPECT_EQ(disk.Read(*opened, "a.json", AnySize), "1");
    // A commit of several files and then one of a single file, as both have to go through the open
    // folder.
    DiskCommit::Write(*opened, {{"a.json", "2"}, {"b.json", "2"}}, {});
    DiskCommit::Write(*opened, {{"a.json", "3"}}, {});
    disk.Append(*opened, "events.jsonl", "{}");
    EXPECT_EQ(FilesIn(moved), (FolderFiles{{"a.json", "3"}, {"b.json", "2"}, {"events.jsonl", "{}"}}));

    std::filesystem::remove_all(moved);
    // The descriptor is still open, but its folder is gone, so nothing can be created in it.
    // Writes must fail loudly, while the reads below just find nothing.
    EXPECT_THROW(DiskCommit::Write(*opened, {{"a.json", "4"}, {"b.json", "4"}}, {}), std::system_error);
    EXPECT_THROW(disk.Append(*opened, "events.jsonl", "{}"), std::system_error);
    EXPECT_EQ(disk.Read(*opened, "a.json", AnySize), std::nullopt);
    EXPECT_THAT(disk.List(*opened), testing::IsEmpty());
    EXPECT_FALSE(disk.IsInPlace(*opened));
    EXPECT_EQ(FilesIn(folder), (FolderFiles{{"a.json", "other"}}));
    // FilesIn lists the folder data as "<no file>". As the only entry, it shows that the failed
    // writes neither made moved again nor dropped a file beside it.
    EXPECT_EQ(FilesIn(root), (FolderFiles{{"data", "<no file>"}}));
    std::filesystem::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(OfOneAndOfSeveralFiles, RealDiskCommitTest,
                         testing::Values(OfOneFile, OfSeveralFilesAndADeletion),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace Testing
