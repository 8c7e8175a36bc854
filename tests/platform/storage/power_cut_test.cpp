/*
 * Checks that a commit to a folder is all or nothing: whatever a power cut, a kill or a failed
 * step leaves behind, the next start finds the files of one moment and no mixture. Each test
 * passes a callback that runs before every step of a commit or a recovery. There it asks
 * PowerCutDisk which folders a cut could leave now, recovers each of them in a scratch folder and
 * gathers the distinct results. The tests differ in what goes wrong: a cut alone, a failed step, a
 * kill followed by another start, or a failed folder sync followed by a retry through DiskWriter.
 */
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/storage/disk_commit.h"
#include "platform/storage/disk_writer.h"
#include "support/power_cut_disk.h"

namespace Testing {
namespace {

using namespace Platform;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::Eq;

/// Three moments of a folder, each commit taking it from one to the next. The last changes every name,
/// so that it can follow either of the others.
struct History {
    // Also ends the name of each generated test, for which GoogleTest takes only letters, digits
    // and underscores.
    const char* name;
    std::vector<FolderFiles> moments;
};

void PrintTo(const History& history, std::ostream* out) {
    *out << history.name;
}

const History OneFileAtATime{"OneFile",
                             {{{"savegame.json", "1"}}, {{"savegame.json", "2"}}, {{"savegame.json", "3"}}}};
// The first commit changes a.json and b.json, adds d.json and deletes c.json; the second brings
// c.json back and deletes d.json.
const History SeveralFilesAtATime{"SeveralFiles",
                                  {{{"a.json", "1"}, {"b.json", "1"}, {"c.json", "1"}},
                                   {{"a.json", "2"}, {"b.json", "2 and more"}, {"d.json", "2"}},
                                   {{"a.json", "3"}, {"b.json", "3"}, {"c.json", "3"}}}};

/// What a commit changes to go from one moment to the other.
DiskCommit::Changes ChangesBetween(const FolderFiles& before, const FolderFiles& after) {
    DiskCommit::Changes changes;
    for (const auto& [name, text] : after) {
        // A file with the same text is left out, so the commit holds only what differs.
        if (const auto old = before.find(name); old == before.end() || old->second != text)
            changes[name] = text;
    }
    for (const auto& [name, text] : before) {
        // An empty optional stands for a deletion.
        if (!after.contains(name)) changes[name] = std::nullopt;
    }
    return changes;
}

std::filesystem::path MakeScratchFolder() {
    std::string path = std::filesystem::temp_directory_path() / "mixora-power-cut-XXXXXX";
    // mkdtemp writes the name it chose over the X's in the string itself, so the path is complete
    // only after this call.
    if (!mkdtemp(path.data())) throw std::runtime_error("Could not make a folder for the test");
    return path;
}

class PowerCutCommitTest : public testing::TestWithParam<History> {
protected:
    ~PowerCutCommitTest() override { std::filesystem::remove_all(root); }

    /// What a start makes of the folder.
    FolderFiles Recovered(const FolderFiles& files) const {
        // Recovery changes the folder it runs on, so it works on a copy in scratch, and the commit
        // under test goes on undisturbed in its own folder.
        MakeFolder(scratch, files);
        DiskCommit::Recover(*RealDisk().OpenFolder(scratch.string()));
        return FilesIn(scratch);
    }

    /// What a start makes of each folder that a power cut now could leave.
    std::set<FolderFiles> AtNextStart(const PowerCutDisk& disk) const {
        std::set<FolderFiles> found;
        // Outcomes that recover to the same files fall together in the set, so a single element
        // means that every possible cut ends the same way.
        for (const FolderFiles& files : disk.Outcomes()) found.insert(Recovered(files));
        return found;
    }

    // The order matters: members are initialised as declared, and the other two paths are built
    // from root.
    const std::filesystem::path root = MakeScratchFolder(), folder = root / "data", scratch = root / "cut";
    const std::vector<FolderFiles>& moments = GetParam().moments;
};

TEST_P(PowerCutCommitTest, APowerCutAtAnyStepOfACommitLeavesTheFilesOfOneMoment) {
    MakeFolder(folder, moments[0]);
    PowerCutDisk disk(folder);
    for (std::size_t next = 1; next < moments.size(); ++next) {
        SCOPED_TRACE(testing::Message() << "commit " << next);
        const FolderFiles &before = moments[next - 1], &after = moments[next];
        std::size_t step = 0;
        bool hasLanded = false;
        const auto cut = [&](WriteStep) {
            SCOPED_TRACE(testing::Message() << "step " << step++);
            const std::set<FolderFiles> found = AtNextStart(disk);
            // Until the commit has landed, a cut may give either moment, and both may be possible
            // at once.
            EXPECT_THAT(found, Each(AnyOf(Eq(before), Eq(after))));
            // Once only the new moment can be found, no later step may lose it.
            if (hasLanded) {
                EXPECT_THAT(found, ElementsAre(after));
            }
            // Taken after the check above, so it binds the steps that follow and not this one.
            hasLanded = found == std::set{after};
            return 0;
        };
        DiskCommit::Write(*disk.OpenFolder(folder.string()), ChangesBetween(before, after), cut, disk);
        // Once Write has returned, the old moment must no longer be possible.
        EXPECT_THAT(AtNextStart(disk), ElementsAre(after));
    }
}

TEST_P(PowerCutCommitTest, APowerCutAfterAFailureAtAnyStepLeavesTheFilesOfOneMomentEvenIfTheJournalStays) {
    const FolderFiles &before = moments[0], &after = moments[1];
    MakeFolder(folder, before);
    std::size_t stepCount = 0;
    // A run without failures, only to count the steps, so that the loop below can fail each of
    // them in turn.
    DiskCommit::Write(*RealDisk().OpenFolder(folder.string()), ChangesBetween(before, after),
                      [&](WriteStep) { return ++stepCount, 0; });
    for (std::size_t failing = 0; failing < stepCount; ++failing) {
        for (const bool isJournalStuck : {false, true}) {
            SCOPED_TRACE(testing::Message() << "failing at step " << failing << ", stuck " << isJournalStuck);
            MakeFolder(folder, before);
            PowerCutDisk disk(folder);
            // The journal cannot be deleted, so a failed commit has to leave the folder consistent
            // with it still there.
            if (isJournalStuck) disk.unremovable.emplace(DiskCommit::JournalName);
            std::set<FolderFiles> found;
            std::size_t step = 0;
            const auto fail = [&](WriteStep) {
                found.merge(AtNextStart(disk));
                // Only the chosen step fails. The counter moves on, so any step reported after it
                // goes through, and the outcomes before it are gathered as well.
                return step++ == failing ? ENOSPC : 0;
            };
            EXPECT_THROW(DiskCommit::Write(*disk.OpenFolder(folder.string()), ChangesBetween(before, after),
                                           fail, disk),
                         std::system_error);
            // Covers what the failed commit left after its last reported step.
            found.merge(AtNextStart(disk));
            EXPECT_THAT(found, Each(AnyOf(Eq(before), Eq(after))));
            // A journal that stays keeps the files it names, and the next start completes it.
            DiskCommit::Recover(*RealDisk().OpenFolder(folder.string()));
            EXPECT_THAT(FilesIn(folder), AnyOf(Eq(before), Eq(after)));
        }
    }
}

TEST_P(PowerCutCommitTest, AKillOrAPowerCutAtAnyStepOfTheNextStartLeavesTheFilesOfOneMoment) {
    MakeFolder(folder, moments[0]);
    std::vector<FolderFiles> killed;
    DiskCommit::Write(*RealDisk().OpenFolder(folder.string()), ChangesBetween(moments[0], moments[1]),
                      [&](WriteStep) {
                          // A kill, unlike a power cut, loses nothing already handed to the
                          // system, so the folder as it stands is the only outcome.
                          killed.push_back(FilesIn(folder));
                          return 0;
                      });
    for (std::size_t kill = 0; kill < killed.size(); ++kill) {
        SCOPED_TRACE(testing::Message() << "killed at step " << kill);
        MakeFolder(folder, killed[kill]);
        std::vector<FolderFiles> killedAgain;
        DiskCommit::Recover(*RealDisk().OpenFolder(folder.string()), [&](WriteStep) {
            killedAgain.push_back(FilesIn(folder));
            return 0;
        });
        const FolderFiles recovered = FilesIn(folder);
        ASSERT_THAT(recovered, AnyOf(Eq(moments[0]), Eq(moments[1])));
        // Recovery cut short and started again must reach the same moment as one that ran through;
        // otherwise a second kill could turn the new files back into the old.
        for (const FolderFiles& files : killedAgain) EXPECT_EQ(Recovered(files), recovered);

        // A power cut during the start, or during the commit that follows it.
        MakeFolder(folder, killed[kill]);
        PowerCutDisk disk(folder);
        std::set<FolderFiles> found;
        const auto cut = [&](WriteStep) {
            found.merge(AtNextStart(disk));
            return 0;
        };
        DiskCommit::Recover(*disk.OpenFolder(folder.string()), cut, disk);
        found.merge(AtNextStart(disk));
        // Stricter than either moment: a cut during the recovery may not change which one it
        // settles on.
        EXPECT_THAT(found, ElementsAre(recovered));
        // Emptied so that the next check speaks of the following commit alone.
        found.clear();
        // The recovered moment may be the first or the second, and the commit to the third has to
        // work from both.
        DiskCommit::Write(*disk.OpenFolder(folder.string()), ChangesBetween(recovered, moments[2]), cut,
                          disk);
        EXPECT_THAT(found, Each(AnyOf(Eq(recovered), Eq(moments[2]))));
        EXPECT_THAT(AtNextStart(disk), ElementsAre(moments[2]));
    }
}

TEST_P(PowerCutCommitTest, APowerCutDuringTheRetryAfterAFolderSyncFailedLeavesTheFilesOfOneMoment) {
    const FolderFiles &before = moments[0], &after = moments[1];
    std::size_t folderSyncs = 0;
    MakeFolder(folder, before);
    // Counts the folder syncs of a commit that succeeds. The comma expression adds one for each
    // such step and returns 0, so nothing fails.
    DiskCommit::Write(*RealDisk().OpenFolder(folder.string()), ChangesBetween(before, after),
                      [&](WriteStep step) { return folderSyncs += step == WriteStep::SyncFolder, 0; });
    for (std::size_t failing = 1; failing <= folderSyncs; ++failing) {
        SCOPED_TRACE(testing::Message() << "folder sync " << failing << " fails");
        MakeFolder(folder, before);
        PowerCutDisk disk(folder);
        disk.failingFolderSync = failing;
        // The writer as the game has it, but on this thread.
        const std::unique_ptr<Disk::Folder> opened = disk.OpenFolder(folder.string());
        DiskWriter writer(disk, *opened);
        // The error stands for a thread that could not be started, which makes the writer do the
        // work inside HandOver. The checks after each call can therefore follow without waiting.
        const auto noThread = [] { return EAGAIN; };
        std::set<FolderFiles> found;
        const auto cut = [&](WriteStep) {
            found.merge(AtNextStart(disk));
            return 0;
        };
        writer.HandOver(ChangesBetween(before, after), 1, cut, noThread);
        EXPECT_THAT(writer.TakeReports(),
                    testing::Contains(testing::Field(&LogEntry::level, LogLevel::Error)));
        // These changes are worked out as if the first commit had landed, though its sync failed.
        // They still lead to the third moment from either state, since they name every file: with
        // several files, a.json, b.json and c.json are written and d.json is deleted.
        writer.HandOver(ChangesBetween(after, moments[2]), 2, cut, noThread);
        EXPECT_EQ(writer.Landed(), 2u);
        found.merge(AtNextStart(disk));
        // All three moments are allowed on the way, because the set holds outcomes from before the
        // first commit to after the second.
        EXPECT_THAT(found, Each(AnyOf(Eq(before), Eq(after), Eq(moments[2]))));
        EXPECT_THAT(AtNextStart(disk), ElementsAre(moments[2]));
    }
}

INSTANTIATE_TEST_SUITE_P(OfOneAndOfSeveralFiles, PowerCutCommitTest,
                         testing::Values(OneFileAtATime, SeveralFilesAtATime),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace Testing
