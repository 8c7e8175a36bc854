#include <csignal>

#include "support/real_program.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using MissingFolderTest = GameTest;
using testing::ElementsAre;
using testing::HasSubstr;

// The data folder is a link to a drive that is mounted only once the game is playing: the fresh game that
// it started must not be saved over the progress that the drive then brings.
TEST_F(MissingFolderTest, ARunWhoseFolderIsMissingAsItStartsSavesNothingIntoTheFolderThatAppearsLater) {
    const std::filesystem::path home = game.PathOf("");
    const std::filesystem::path folder = RealProgram::DataFolderIn(home);
    const std::filesystem::path drive = game.PathOf("drive") / "saves";
    std::filesystem::create_directories(folder.parent_path());
    std::filesystem::create_directory_symlink(drive, folder);

    RealProgram program(MIXORA_PROGRAM, home);
    // Its report of a level started would go to the missing folder, so what it logs about that folder
    // shows that it has looked for it.
    ASSERT_TRUE(RealProgram::WaitUntil([&] { return !program.Errors().empty(); })) << program.Log();
    std::filesystem::create_directories(drive);
    LayProgress(drive);
    const FolderState laid = StateOf(drive);
    EXPECT_TRUE(program.Stop(SIGTERM));
    EXPECT_EQ(StateOf(drive), laid);
    EXPECT_THAT(program.Errors(), ElementsAre(HasSubstr("could not be held")));
}

}  // namespace
}  // namespace Testing
