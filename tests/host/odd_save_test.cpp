#include <csignal>
#include <cstdint>
#include <fstream>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include "support/real_program.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using OddSaveTest = GameTest;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

/// Something at a save's name that holds no save, and which the game may neither wait on nor read to the end.
struct OddSave {
    const char* what;
    const char* name;
    std::function<void(const std::filesystem::path&)> plant;
};

// A read that waits for a writer never returns and never heeds a quit; one that takes an endless file, or
// one of gigabytes, runs into the memory cap.
TEST_F(OddSaveTest, NothingAtASaveNameKeepsTheGameFromPlayingAndQuittingAndTheRunReplacesNoSave) {
    const auto pipe = [](const std::filesystem::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); };
    const OddSave oddSaves[] = {
        {"a pipe at the progress", "savegame.json", pipe},
        {"a pipe at the preferences", "preferences.json", pipe},
        {"a link to an endless file at the progress", "savegame.json",
         [](const std::filesystem::path& path) { std::filesystem::create_symlink("/dev/zero", path); }},
        {"a sparse file of 6 GB at the progress", "savegame.json",
         [](const std::filesystem::path& path) {
             std::ofstream(path, std::ios::binary).flush();
             std::filesystem::resize_file(path, std::uintmax_t{6} << 30);
         }},
    };
    const std::filesystem::path home = game.PathOf("");
    const std::filesystem::path folder = RealProgram::DataFolderIn(home);
    for (const OddSave& odd : oddSaves) {
        SCOPED_TRACE(odd.what);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        LayProgress(folder);
        std::filesystem::remove(folder / odd.name);
        odd.plant(folder / odd.name);
        const FolderState saved = StateOf(folder);

        RealProgram program(MIXORA_PROGRAM, home, {.memoryMiB = 2048});
        EXPECT_TRUE(program.WaitUntilPlayable());
        EXPECT_TRUE(program.Stop(SIGTERM));
        EXPECT_EQ(StateOf(folder), saved);
        EXPECT_THAT(
            program.Errors(),
            ElementsAre(AllOf(HasSubstr(odd.name), HasSubstr("cannot be read"),
                              EndsWith(": it is left as it is, and nothing more is saved in this run"))));
    }
}

}  // namespace
}  // namespace Testing
