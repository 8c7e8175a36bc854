#include <filesystem>

#include "platform/storage/data_files.h"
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

// A commit leaves nothing but files at its temporary names, so such a journal came from elsewhere.
TEST_F(SharedFolderStorageTest, AJournalIsDiscardedWholeWhenOneOfTheFilesItWouldPutInPlaceIsNoFile) {
    game.Kill();
    game.WriteFile("a.json", "old");
    game.WriteFile("b.json", "old");
    game.WriteFile("b.json.tmp", "new");
    std::filesystem::create_directory(game.PathOf("a.json.tmp"));
    game.WriteFile("commit.journal", R"({"replace":["a.json","b.json"],"delete":[]})");
    game.Start({});
    EXPECT_EQ(FilesIn(game.PathOf("")), (FolderFiles{{"a.json", "old"}, {"b.json", "old"}}));
    EXPECT_THAT(game.TakeWarnings(), ElementsAre(HasSubstr("commit.journal"), HasSubstr("a.json.tmp")));
}

}  // namespace
}  // namespace Testing
