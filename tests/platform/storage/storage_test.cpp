/*
 * Checks the save layer from the typed calls of Preferences, SaveGame and JsonFile down to the
 * steps on the disk. What is written is first held in memory, is handed over when a frame ends or
 * DataFiles::Commit is called, and is then put on the disk by a writer thread as one commit. Tests
 * steer that thread through the writeFault hook, which sees each step and can note it, delay it,
 * fail it or end the process. What a hook collects is read after WaitForDisk or Quit, or under a
 * lock, because the hook runs on the writer's thread. Kill stands for a crash that saves nothing
 * more, while Quit writes what is due.
 */
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <mutex>
#include <semaphore>
#include <set>
#include <thread>
#include <tuple>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/disk_commit.h"
#include "platform/storage/json_file.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_game.h"
#include "support/passing_disk.h"
#include "support/power_cut_disk.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using std::filesystem::exists;
using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Ne;
using testing::Not;
using testing::Pair;
using testing::SizeIs;
using testing::StartsWith;

// An asset with nothing of its own, enough to test that references are saved by name and found
// again.
struct Gem : Asset {};

// Saved as its number, so Polished appears in the file as 1.
enum class Cut { Rough, Polished };

// Has one field of each kind that records must carry: a number, a list of enum values, a text that
// may be absent, a list of asset references and a map keyed by assets.
struct Pouch {
    float weight = 0.0f;
    std::vector<Cut> cuts;
    std::optional<std::string> label;
    std::vector<Ref<Gem>> gems;
    AssetMap<Gem, int> counts;
};

// The order here is the order in the saved file, which the test of the records compares as exact
// text. A member left out of this tuple would be neither saved nor loaded.
constexpr auto FieldsOf(const Pouch&) {
    return std::tuple(Field{"weight", &Pouch::weight}, Field{"cuts", &Pouch::cuts},
                      Field{"label", &Pouch::label}, Field{"gems", &Pouch::gems},
                      Field{"counts", &Pouch::counts});
}

using StorageTest = GameTest;

/// The names in the folder.
std::set<std::string> NamesIn(const std::filesystem::path& folder) {
    // A set sorts the names, so tests can list them with ElementsAre although a folder is walked
    // in no fixed order.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

TEST_F(StorageTest, PreferencesReachTheDiskOnFlushBackgroundAndQuitButNotOnAKill) {
    // On a slow disk, a kill straight after the hand-over stops the commit before it lands, even on a
    // busy machine.
    const auto slowDisk = [](WriteStep step) {
        if (step == WriteStep::SyncFile) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return 0;
    };
    // Three ways for a value to reach the disk. Flush alone does not wait for the writer, so the
    // first way also ends the frame and waits; entering the background and quitting must have done
    // all of it by the time they return.
    const std::function<void()> flushes[] = {[&] {
                                                 Preferences::Flush();
                                                 game.Step();
                                                 DataFiles::WaitForDisk();
                                             },
                                             [&] { game.App().EnterBackground(); }, [&] { game.Quit(); }};
    int level = 0;
    for (const auto& flush : flushes) {
        // Set anew in each pass, on the run that has just been started.
        game.App().Surroundings().writeFault = slowDisk;
        Preferences::SetInt("Level", ++level);
        flush();
        game.Kill();
        game.Start({});
        EXPECT_EQ(Preferences::GetInt("Level"), level);
    }
    // Level is 3 from the passes above, and 99 must not replace it. The first pass kills before
    // the frame has ended, the second after the hand-over, while the writer still sleeps ahead of
    // its first sync.
    for (const bool isHandedOver : {false, true}) {
        game.App().Surroundings().writeFault = slowDisk;
        Preferences::SetInt("Level", 99);
        Preferences::Flush();
        if (isHandedOver) game.Step();
        game.Kill();
        game.Start({});
        EXPECT_EQ(Preferences::GetInt("Level"), level) << isHandedOver;
    }
}

TEST_F(StorageTest, FloatsComeBackExactlyAndAreWrittenTidilyInAnyCulture) {
    // With a comma as decimal separator, a number printed by the rules of the culture would come
    // out as 0,1 and break the JSON.
    game.environment.decimalSeparator = ",";
    game.Restart();
    Preferences::SetFloat("Money", 12.0f);
    Preferences::SetFloat("Litres", 0.1f);
    Preferences::SetInt("StartPrice", 1);
    Preferences::Flush();
    // Whole floats keep a .0, which tells Money from the integer StartPrice, and 0.1f is written
    // with the fewest digits that bring it back, not as 0.100000001.
    EXPECT_EQ(game.ReadFile("preferences.json"), R"({"Money":12.0,"Litres":0.1,"StartPrice":1})");

    using Limits = std::numeric_limits<float>;
    for (const float value :
         {1.0f / 3.0f, 7.038531e-26f, -Limits::max(), Limits::denorm_min(), Limits::infinity()}) {
        // JSON has no number for infinity, so it is saved as the largest float, which is what
        // std::min expects below. The finite values must come back exactly, down to the smallest
        // denormal.
        Preferences::SetFloat("Money", value);
        game.Restart();
        EXPECT_EQ(Preferences::GetFloat("Money"), std::min(value, Limits::max()));
    }
}

TEST_F(StorageTest, AValueOfTheWrongTypeReadsAsTheDefaultAndSparesTheOthers) {
    // A text that looks like a number, a null, a list and a boolean all count as the wrong type:
    // true is not read as 1, nor "1" as 1. The integer next to them can still be read both as an
    // int and as a float.
    game.WriteFile("preferences.json", R"({"text":"1","null":null,"list":[1],"flag":true,"whole":-5})");
    for (const char* key : {"text", "null", "list", "flag"}) {
        EXPECT_EQ(Preferences::GetFloat(key, 7.0f), 7.0f) << key;
        EXPECT_EQ(Preferences::GetInt(key, 7), 7) << key;
    }
    EXPECT_EQ(Preferences::GetInt("whole"), -5);
    EXPECT_EQ(Preferences::GetFloat("whole"), -5.0f);
}

TEST_F(StorageTest, ANumberInAnySpellingIsRoundedAndBroughtIntoTheRangeOfItsType) {
    using Ints = std::numeric_limits<int>;
    using Floats = std::numeric_limits<float>;
    // Halves are rounded away from zero, so 1.5 gives 2 and -2.5 gives -3. A value outside its
    // type goes to the nearest end: 2147483648 is one more than the largest int and becomes that
    // int, while as a float it is exact. 1e39 and -1e300 are too large for a float but still fit a
    // double, so they are clamped and not treated as damage.
    const struct {
        const char* saved;
        int asInt;
        float asFloat;
    } cases[] = {
        {"1.0", 1, 1.0f},
        {"1e2", 100, 100.0f},
        {"-3.0", -3, -3.0f},
        {"1.5", 2, 1.5f},
        {"-2.5", -3, -2.5f},
        {"2147483648", Ints::max(), 2147483648.0f},
        {"-2147483649", Ints::min(), -2147483649.0f},
        {"18446744073709551615", Ints::max(), 18446744073709551615.0f},
        {"1e30", Ints::max(), 1e30f},
        {"1e39", Ints::max(), Floats::max()},
        {"-1e300", Ints::min(), -Floats::max()},
    };
    for (const auto& [saved, asInt, asFloat] : cases) {
        // Doubled braces are single ones to fmt, so the first case writes {"value":1.0}.
        game.WriteFile("preferences.json", fmt::format(R"({{"value":{}}})", saved));
        game.Restart();
        EXPECT_EQ(Preferences::GetInt("value", 7), asInt) << saved;
        EXPECT_EQ(Preferences::GetFloat("value", 7.0f), asFloat) << saved;
    }
    EXPECT_THAT(game.TakeWarnings(), testing::IsEmpty());
}

TEST_F(StorageTest, RecordsSurviveARestartInTheirOwnFileUntilItIsDeleted) {
    game.Start({.loadAssets = [] { Resources::Add<Gem>("Gems/Ruby"); }});
    // A function and not a reference, because loadAssets adds the gem again at the restart and it
    // has to be looked up in the run that uses it.
    const auto ruby = [] { return Resources::Load<Gem>("Gems/Ruby"); };
    Pouch saved{2.5f, {Cut::Polished}, "mine", {ruby()}};
    saved.counts[ruby()] = 3;
    SaveGame::Save("pouch", saved, "Bags");
    SaveGame::Save("offset", Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(
        game.ReadFile("Bags.json"),
        R"({"pouch":{"weight":2.5,"cuts":[1],"label":"mine","gems":["Gems/Ruby"],"counts":{"Gems/Ruby":3}}})");
    // The kill saves nothing, so the records loaded below can only have come from the disk.
    game.Kill();
    game.Restart();

    const Pouch pouch = SaveGame::Load("pouch", Pouch(), "Bags");
    EXPECT_EQ(pouch.label, "mine");
    EXPECT_THAT(pouch.cuts, ElementsAre(Cut::Polished));
    EXPECT_THAT(pouch.gems, ElementsAre(ruby()));
    EXPECT_THAT(pouch.counts, ElementsAre(Pair(ruby(), 3)));

    // The deletion counts for reads at once, though the file itself is looked for only after the
    // restart. The offset went to the default file and must not be touched by it.
    SaveGame::DeleteFile("Bags");
    EXPECT_EQ(SaveGame::Load("pouch", Pouch{9.0f}, "Bags").weight, 9.0f);
    game.Restart();
    EXPECT_FALSE(exists(game.PathOf("Bags.json")));
    EXPECT_EQ(SaveGame::Load("offset", Vec3()), Vec3(1.0f, 2.0f, 3.0f));
}

TEST_F(StorageTest, MissingFieldsKeepTheDefaultAndLostAssetsAreDropped) {
    Gem& ruby = Resources::Add<Gem>("Ruby");
    // In "old" the weight is missing and cuts is null, and both keep their defaults. Opal is no
    // known asset, so it is dropped from the list and from the map, with a warning for each.
    game.WriteFile("savegame.json",
                   R"({"old":{"cuts":null,"gems":["Opal","Ruby"],"counts":{"Opal":1},"extra":0},
                                        "bent":{"weight":1,"cuts":["x"]}})");
    const Pouch old = SaveGame::Load("old", Pouch{9.0f});
    EXPECT_EQ(old.weight, 9.0f);
    EXPECT_THAT(old.gems, ElementsAre(Ref<Gem>(ruby)));
    EXPECT_THAT(old.counts, ElementsAre());
    EXPECT_THAT(game.TakeWarnings(), ElementsAre(HasSubstr("Opal"), HasSubstr("Opal")));

    // One list that cannot be read gives up the whole record: the weight of 1 was readable, yet
    // the default of 9 comes back, so no record is ever half loaded.
    EXPECT_EQ(SaveGame::Load("bent", Pouch{9.0f}).weight, 9.0f);
    EXPECT_THAT(game.TakeWarnings(), ElementsAre(HasSubstr("bent")));
}

TEST_F(StorageTest, AFileThatHoldsNoRecordIsKeptAsDamagedAndReadAsMissing) {
    // Sound JSON, but nested 200,000 deep, which would exhaust the stack of a parser that calls
    // itself for each level.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // Some of these are broken JSON, others are sound JSON that is no record. In the bad UTF-8, C3
    // opens a pair of bytes that 28 cannot close. 1e999 is too large even for a double, and 7 is
    // no list. In the last text the escaped quote matters: code that took it for the end of the
    // string would lose count of the quotes and see the brackets after it as text.
    const std::string texts[] = {"",
                                 R"({"weight":1)",
                                 "[1]",
                                 "null",
                                 "{} {}",
                                 std::string(64, '\0'),
                                 "{\"label\":\"\xC3\x28\"}",
                                 R"({"weight":1e999})",
                                 R"({"cuts":7})",
                                 R"({"a":"\"","extra":)" + deep + "}"};
    // A copy that is kept already is never replaced by a later one.
    for (std::size_t copy = 0; copy < std::size(texts); ++copy) {
        const std::string& text = texts[copy];
        SCOPED_TRACE(text.substr(0, 30));
        game.WriteFile("pouch.json", text);
        // The leading slash still leads to pouch.json in the data folder, as the checks on that
        // name show.
        EXPECT_FALSE(JsonFile::Read<Pouch>("/pouch.json"));
        EXPECT_FALSE(exists(game.PathOf("pouch.json")));
        // The first copy has no number and the second is .2, so index 1 gives
        // pouch.json.damaged.2.
        const std::string kept =
            copy == 0 ? "pouch.json.damaged" : fmt::format("pouch.json.damaged.{}", copy + 1);
        EXPECT_TRUE(game.ReadFile(kept) == text);
        EXPECT_THAT(game.TakeWarnings(), ElementsAre(HasSubstr(kept)));
    }
    EXPECT_TRUE(game.ReadFile("pouch.json.damaged") == texts[0]);
    // The last damaged text has been moved away, so the file is now simply missing, which is no
    // reason for a warning.
    EXPECT_FALSE(JsonFile::Read<Pouch>("/pouch.json"));
    EXPECT_THAT(game.TakeWarnings(), IsEmpty());
}

TEST_F(StorageTest, ADamagedFileIsKeptUnderTheNextFreeNamePastAHundredCopiesAndSavingGoesOn) {
    game.Kill();
    std::map<std::string, std::string> older;
    // Fills the plain name and the numbers 2 to 100, so that 101 is the first free one. A search
    // that stopped at a hundred would have to overwrite a copy or give up.
    for (int copy = 1; copy <= 100; ++copy) {
        const std::string name =
            copy == 1 ? "pouch.json.damaged" : fmt::format("pouch.json.damaged.{}", copy);
        older[name] = fmt::format("copy {}", copy);
        game.WriteFile(name, older[name]);
    }
    const std::string damaged = R"({"weight":)";
    game.WriteFile("pouch.json", damaged);
    game.Start({});

    EXPECT_FALSE(JsonFile::Read<Pouch>("pouch.json"));
    EXPECT_FALSE(exists(game.PathOf("pouch.json")));
    EXPECT_EQ(game.ReadFile("pouch.json.damaged.101"), damaged);
    EXPECT_THAT(game.TakeWarnings(), ElementsAre(HasSubstr("pouch.json.damaged.101")));

    // Keeping the damaged text aside must leave pouch.json free for new saves. The step hands the
    // text over and KillOnceSaved lets it land, so the next start reads a weight of 3.
    JsonFile::Write("pouch.json", Pouch{3.0f});
    game.Step();
    game.KillOnceSaved();
    game.Start({});
    EXPECT_EQ(JsonFile::Read<Pouch>("pouch.json").value_or(Pouch()).weight, 3.0f);
    EXPECT_EQ(game.ReadFile("pouch.json.damaged.101"), damaged);
    for (const auto& [name, text] : older) EXPECT_EQ(game.ReadFile(name), text) << name;
    EXPECT_THAT(game.TakeWarnings(), IsEmpty());
}

TEST_F(StorageTest, NoTextThatIsSavedCanDamageItsFile) {
    // Brackets inside a string are no nesting, so a limit on depth must not count them. The byte
    // FF can stand nowhere in UTF-8 and is saved as the replacement character, since written as it
    // is it would make the file unreadable.
    const std::string brackets(100, '[');
    JsonFile::Write("pouch.json", Pouch{.label = brackets + "\xFF"});
    EXPECT_EQ(JsonFile::Read<Pouch>("pouch.json").value().label, brackets + "\uFFFD");
}

/// The files of two moments, and the steps by which the second replaces the first.
struct Moments {
    // Both maps name the same files, with no text for one that is absent, so what is found on the
    // disk can be compared with either.
    std::map<std::string, std::optional<std::string>> before, after;
    // Checked in this exact order. The tests that fail or kill at a step also take its length as
    // the number of their passes.
    std::vector<WriteStep> steps;
    /// The steps after which a start finds the second moment, whatever fails.
    std::size_t committedAfter;
};

// GoogleTest calls this to print the parameter of a test, and would otherwise show the raw bytes
// of the struct.
void PrintTo(const Moments& moments, std::ostream* out) {
    *out << moments.after.size() << " files";
}

// One file needs no journal, because its rename is the whole change. A failure at index 3, the
// rename, leaves the old text; at index 4, the sync of the folder, the new one is already in
// place.
const Moments OneFile{{{"savegame.json", R"({"colour":1})"}},
                      {{"savegame.json", R"({"colour":2})"}},
                      {WriteStep::CreateTemporary, WriteStep::Write, WriteStep::SyncFile, WriteStep::Rename,
                       WriteStep::SyncFolder},
                      4};
// Two files get new texts and two are deleted. Only the new texts need temporary files, but each
// of the four changes takes a Rename step. The journal comes at index 7, between syncs of the
// folder at 6 and 8. A failure at 8 must still leave the old moment, so the journal may not be
// left behind for a start to complete. From index 9 on, recovery goes forward.
const Moments ThreeFilesAndADeletion{
    {{"a.json", "1"}, {"b.json", "1"}, {"c.json", "1"}, {"gone.json", "1"}},
    {{"a.json", "2"}, {"b.json", "2 and more"}, {"c.json", std::nullopt}, {"gone.json", std::nullopt}},
    {WriteStep::CreateTemporary, WriteStep::Write, WriteStep::SyncFile, WriteStep::CreateTemporary,
     WriteStep::Write, WriteStep::SyncFile, WriteStep::SyncFolder, WriteStep::Commit, WriteStep::SyncFolder,
     WriteStep::Rename, WriteStep::Rename, WriteStep::Rename, WriteStep::Rename, WriteStep::SyncFolder,
     WriteStep::EndCommit, WriteStep::SyncFolder},
    9};

class CommitTest : public StorageTest, public testing::WithParamInterface<Moments> {
protected:
    /// Every file of the moment, as the disk holds it, with none for a missing one.
    std::map<std::string, std::optional<std::string>> OnDisk() const {
        // Goes through the names of the second moment, which are those of the first as well, and
        // reads the folder itself and not what DataFiles holds in memory.
        std::map<std::string, std::optional<std::string>> files;
        for (const auto& [name, text] : GetParam().after) {
            files[name] = exists(game.PathOf(name)) ? std::optional(game.ReadFile(name)) : std::nullopt;
        }
        return files;
    }

    /// Every file of the moment as a start would find it, brought up to date in a copy of the folder.
    std::map<std::string, std::optional<std::string>> AtNextStart() const {
        // Recovery changes the folder it works on, so it is given a copy. The running game still
        // has a failed commit to make good in the real one.
        const std::filesystem::path copy = game.PathOf("").parent_path().concat(".next");
        std::filesystem::remove_all(copy);
        std::filesystem::copy(game.PathOf(""), copy);
        // Uses the system's disk with no hook, so the failure set for the running game does not
        // hit this recovery.
        DiskCommit::Recover(*RealDisk().OpenFolder(copy.string()));
        std::map<std::string, std::optional<std::string>> files;
        for (const auto& [name, text] : GetParam().after) {
            std::ifstream in(copy / name, std::ios::binary);
            files[name] =
                in ? std::optional(std::string(std::istreambuf_iterator<char>(in), {})) : std::nullopt;
        }
        std::filesystem::remove_all(copy);
        return files;
    }

    void WriteBefore() const {
        // Written past the save layer, straight into the folder. value() throws for a file without
        // a text, so each file of a first moment must have one.
        for (const auto& [name, text] : GetParam().before) game.WriteFile(name, text.value());
    }

    static void WriteAfter() {
        // All changes go into one commit, handed over without a frame. The map is sorted by name,
        // so they are made in the same order each time.
        for (const auto& [name, text] : GetParam().after) {
            if (text) {
                DataFiles::Write(name, *text);
            } else {
                DataFiles::Delete(name);
            }
        }
        DataFiles::Commit();
    }
};

TEST_P(CommitTest, TakesTheStepsInOrderOffTheMainThread) {
    std::vector<WriteStep> steps;
    std::vector<std::thread::id> threads;
    // Both lists grow on the writer's thread and are read here only after WaitForDisk, which is
    // why they need no lock. The files of the first moment are not laid down in this test, so the
    // steps must be the same when a file to be deleted was never there.
    game.App().Surroundings().writeFault = [&](WriteStep step) {
        steps.push_back(step);
        threads.push_back(std::this_thread::get_id());
        return 0;
    };
    WriteAfter();
    DataFiles::WaitForDisk();
    EXPECT_EQ(steps, GetParam().steps);
    EXPECT_THAT(threads, Each(Ne(std::this_thread::get_id())));
    EXPECT_EQ(OnDisk(), GetParam().after);
}

TEST_P(CommitTest, AFailureAtAnyStepIsLoggedLeavesTheFilesOfOneMomentAndIsMadeGoodAtTheQuit) {
    const std::size_t stepCount = GetParam().steps.size();
    for (std::size_t failing = 0; failing < stepCount; ++failing) {
        SCOPED_TRACE(failing);
        // The run before is ended before its files are replaced, so that nothing it still holds
        // can land on top of them.
        game.Kill();
        WriteBefore();
        game.Start({});
        std::size_t step = 0;
        // Fails just the one step whose turn has come. Steps taken afterwards to clean up or to
        // try again go through.
        game.App().Surroundings().writeFault = [&](WriteStep) { return step++ == failing ? ENOSPC : 0; };
        WriteAfter();
        DataFiles::WaitForDisk();

        EXPECT_THAT(game.TakeErrors(), ElementsAre(StartsWith("Could not save")));
        EXPECT_EQ(AtNextStart(), failing >= GetParam().committedAfter ? GetParam().after : GetParam().before);
        // To the game the new texts count from the moment they were written, whatever became of
        // the commit.
        for (const auto& [name, text] : GetParam().after) EXPECT_EQ(DataFiles::Read(name), text) << name;

        // With the hook gone, the commit that is tried again at the quit can succeed, and it must
        // also clear away what the failed try left.
        game.App().Surroundings().writeFault = nullptr;
        game.Quit();
        EXPECT_EQ(OnDisk(), GetParam().after);
        EXPECT_THAT(NamesIn(game.PathOf("")), Each(Not(AnyOf(EndsWith(".tmp"), EndsWith(".journal")))));
    }
}

TEST_P(CommitTest, AKillAtAnyStepLeavesTheFilesOfOneMomentAtTheNextStart) {
    // The disk work must be done before the death test forks, so that no other thread is lost in it.
    const auto dieAtStep = [](std::size_t dying) {
        std::size_t step = 0;
        // The counter is copied into the lambda, so it lives on in the hook; mutable lets the hook
        // count it up.
        Application::Current().Surroundings().writeFault = [=](WriteStep) mutable -> int {
            if (step++ == dying) std::_Exit(0);
            return 0;
        };
        WriteAfter();
        DataFiles::WaitForDisk();
        std::_Exit(1);
    };
    bool hasChanged = false;
    for (std::size_t dying = 0; dying < GetParam().steps.size(); ++dying) {
        SCOPED_TRACE(dying);
        game.Kill();
        WriteBefore();
        game.Start({});
        // The child does its damage in the shared folder, while the game in this process goes on
        // untouched. The start that follows is what recovers the folder.
        EXPECT_EXIT(dieAtStep(dying), testing::ExitedWithCode(0), "");

        game.Start({});
        const auto files = OnDisk();
        for (const auto& [name, text] : files) ASSERT_EQ(DataFiles::Read(name), text);
        // Must be the old moment or the new one as a whole. In the case of one file, kills at
        // indexes 0 to 3 find the old text and the kill at 4 finds the new one.
        if (files != GetParam().before) {
            ASSERT_EQ(files, GetParam().after);
            hasChanged = true;
        } else {
            // Once the new moment has been reached, a later kill cannot undo it.
            ASSERT_FALSE(hasChanged);
        }
        EXPECT_THAT(NamesIn(game.PathOf("")), Each(Not(AnyOf(EndsWith(".tmp"), EndsWith(".journal")))));
    }
    EXPECT_TRUE(hasChanged);
}

// Names the cases One and Several in the test output in place of their indexes.
INSTANTIATE_TEST_SUITE_P(OfOneAndOfSeveralFiles, CommitTest, testing::Values(OneFile, ThreeFilesAndADeletion),
                         [](const auto& test) { return test.param.after.size() == 1 ? "One" : "Several"; });

TEST_F(StorageTest, AStartCompletesAWholeJournalAndClearsAwayOneCutShort) {
    const std::string journal = R"({"replace":["a.json","b.json"],"delete":["c.json"]})";
    // The whole journal, one without its last brace, one cut within its first key and one with
    // nothing in it. Only the first may be acted on.
    for (const std::size_t cut : {journal.size(), journal.size() - 1, std::size_t(9), std::size_t(0)}) {
        SCOPED_TRACE(cut);
        game.Kill();
        // The kill came after a.json had been renamed.
        game.WriteFile("a.json", "new");
        // a.json has no temporary file left, and a whole journal must still be completed: a
        // missing one means that its rename was done before the kill.
        game.WriteFile("b.json", "old");
        game.WriteFile("b.json.tmp", "new");
        game.WriteFile("c.json", "old");
        game.WriteFile("commit.journal", journal.substr(0, cut));
        game.Start({});

        const bool isWhole = cut == journal.size();
        EXPECT_EQ(DataFiles::Read("b.json"), isWhole ? "new" : "old");
        EXPECT_EQ(DataFiles::Read("c.json"), isWhole ? std::nullopt : std::optional<std::string>("old"));
        EXPECT_FALSE(exists(game.PathOf("commit.journal")));
        EXPECT_FALSE(exists(game.PathOf("b.json.tmp")));
    }
}

TEST_F(StorageTest, ReadsSeeTheLastWriteWhileTheDiskIsStillBusyAndFramesGoOn) {
    std::binary_semaphore reached(0), release(0);
    // Counts the temporary files that are synced. The first commit holds a.json alone and makes 1.
    // The later frames become one commit of a.json and b.json, which makes 3; written frame by
    // frame they would make 4.
    std::atomic<int> syncs = 0;
    game.App().Surroundings().writeFault = [&](WriteStep step) {
        if (step == WriteStep::SyncFile && syncs++ == 0) {
            reached.release();
            release.acquire();
        }
        return 0;
    };
    for (const char* text : {"1", "2", "3"}) {
        DataFiles::Write("a.json", text);
        game.Step();
        // In the first pass this waits until the writer is held inside its first sync, unless it
        // is there already. Later passes skip it, so they run while the disk is busy, which shows
        // that a frame does not wait for the writer.
        if (syncs == 0) reached.acquire();
        EXPECT_EQ(DataFiles::Read("a.json"), text);
    }
    DataFiles::Write("b.json", "4");
    game.Step();
    EXPECT_EQ(DataFiles::Read("b.json"), "4");
    // Three more frames have been handed over, and none of them has begun a commit of its own
    // while the first is held.
    EXPECT_EQ(syncs, 1);
    release.release();
    DataFiles::WaitForDisk();
    EXPECT_EQ(game.ReadFile("a.json"), "3");
    EXPECT_EQ(game.ReadFile("b.json"), "4");
    // The first commit, then the three frames that queued up behind it as one.
    EXPECT_EQ(syncs, 3);
}

TEST_F(StorageTest, AFileThatCannotBeReadIsLeftWholeAndNothingMoreIsSavedInThatRun) {
    // Sets the soft limit on open files and gives back the old one for restoring. At a limit of 0
    // nothing new can be opened, while descriptors that are open already keep working.
    const auto limitFiles = [](rlim_t limit) {
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        const rlim_t old = files.rlim_cur;
        files.rlim_cur = limit;
        setrlimit(RLIMIT_NOFILE, &files);
        return old;
    };
    const std::string progress = R"({"Money":700.0,"StartPrice":1})";
    for (const bool isOutOfDescriptors : {CanRunOutOfDescriptors, false}) {
        SCOPED_TRACE(isOutOfDescriptors);
        game.Kill();
        // A folder may stand here from the pass before, so it is removed with all it holds.
        std::filesystem::remove_all(game.PathOf("savegame.json"));
        std::filesystem::remove(game.PathOf("early.json"));
        game.WriteFile("preferences.json", progress);
        game.WriteFile("pouch.json", R"({"weight":2.0})");
        // Out of descriptors nothing can be read; a folder in a file's place cannot be read even by the
        // superuser.
        if (!isOutOfDescriptors) std::filesystem::create_directory(game.PathOf("savegame.json"));
        game.Start({});
        // What was handed over before stands.
        DataFiles::Write("early.json", "1");
        game.Step();
        DataFiles::WaitForDisk();
        const rlim_t old = isOutOfDescriptors ? limitFiles(0) : 0;
        EXPECT_EQ(Preferences::GetFloat("Money"), isOutOfDescriptors ? 0.0f : 700.0f);
        EXPECT_EQ(JsonFile::Read<Pouch>("pouch.json").has_value(), !isOutOfDescriptors);
        EXPECT_EQ(SaveGame::Load("colour", 0), 0);
        if (isOutOfDescriptors) limitFiles(old);
        const auto errors = game.TakeErrors();
        // Without descriptors each of the three files fails and is logged. With the folder in
        // place of savegame.json only that one fails, and the other two are read as usual.
        ASSERT_THAT(errors, SizeIs(isOutOfDescriptors ? 3 : 1));
        EXPECT_THAT(errors[0], AllOf(StartsWith(isOutOfDescriptors ? "preferences.json" : "savegame.json"),
                                     EndsWith("nothing more is saved in this run")));

        // Play goes on with what it writes, which never reaches the disk.
        Preferences::SetFloat("Money", 5.0f);
        Preferences::Flush();
        JsonFile::Write("pouch.json", Pouch{1.0f});
        SaveGame::Save("colour", 3);
        game.Step();
        EXPECT_EQ(Preferences::GetFloat("Money"), 5.0f);
        EXPECT_EQ(JsonFile::Read<Pouch>("pouch.json").value().weight, 1.0f);
        EXPECT_EQ(SaveGame::Load("colour", 0), 3);
        game.Quit();
        // The old texts must stand although newer ones were written and the quit went through.
        // Values that were never read would otherwise be replaced by defaults. early.json was
        // handed over before the failed read, so it is there.
        EXPECT_EQ(game.ReadFile("preferences.json"), progress);
        EXPECT_EQ(game.ReadFile("pouch.json"), R"({"weight":2.0})");
        EXPECT_EQ(game.ReadFile("early.json"), "1");
        EXPECT_THAT(game.TakeErrors(), IsEmpty());
        EXPECT_THAT(NamesIn(game.PathOf("")), Each(Not(HasSubstr(".damaged"))));

        // The next start that can read the files finds them whole, and saves again.
        game.Start({});
        // In the second pass the folder still stands at savegame.json. This run does not load that
        // file, so nothing fails to be read and saving stays on.
        EXPECT_EQ(Preferences::GetFloat("Money"), 700.0f);
        EXPECT_EQ(JsonFile::Read<Pouch>("pouch.json").value().weight, 2.0f);
        Preferences::SetFloat("Money", 6.0f);
        game.Quit();
        // StartPrice was not touched in this run, yet it must survive: the whole file is written
        // again from what was read.
        EXPECT_EQ(game.ReadFile("preferences.json"), R"({"Money":6.0,"StartPrice":1})");
        EXPECT_THAT(game.TakeErrors(), IsEmpty());
    }
}

TEST_F(StorageTest, WithNoUsableFolderValuesLastForTheRun) {
    game.WriteFile("plain", "");
    // The first path is that of a plain file, where no folder can be made.
    for (const std::string& folder : {game.PathOf("plain").string(), std::string()}) {
        SCOPED_TRACE(folder);
        std::vector<WriteStep> steps;
        game.environment.dataFolder = folder;
        // On the writer's thread, which is done when the disk has been waited for.
        game.environment.writeFault = [&](WriteStep step) {
            steps.push_back(step);
            return 0;
        };
        game.Start({});
        EXPECT_THAT(game.TakeErrors(), ElementsAre(AllOf(HasSubstr("could not be held"),
                                                         EndsWith("nothing more is saved in this run"))));
        Preferences::SetInt("Level", 4);
        Preferences::Flush();
        game.Step();
        // Appending is a way to the disk of its own and must be held back as well.
        DataFiles::Append("events.jsonl", "{}");
        DataFiles::WaitForDisk();
        EXPECT_EQ(Preferences::GetInt("Level"), 4);
        game.Quit();
        // Not one step was tried. It is not enough that nothing arrived, since steps that failed
        // would have been noted here too.
        EXPECT_THAT(steps, IsEmpty());
        // The hook refers to steps, which ends with this pass, so it must not be left in the
        // environment for the next start.
        game.environment.writeFault = nullptr;
    }
    EXPECT_EQ(game.ReadFile("plain"), "");
    EXPECT_THAT(NamesIn(game.PathOf("")), ElementsAre("plain"));
}

TEST_F(StorageTest, WithNoThreadToBeHadTheSavesAreWrittenAsTheGameGoes) {
    // Set in the environment ahead of a new start, because the writer's thread is asked for while
    // the game starts. EAGAIN is what the system answers when it has no thread to give.
    game.environment.threadFault = [] { return EAGAIN; };
    game.Start({});
    for (int frame = 1; frame <= 3; ++frame) {
        Preferences::SetInt("Level", frame);
        Preferences::Flush();
        // With no writer the step itself has to write, so the file must be complete when it
        // returns, with no wait in between.
        game.Step();
        // Behind the save layer's back, which would write what is due while it waits.
        std::ifstream in(game.PathOf("preferences.json"), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
                  fmt::format(R"({{"Level":{}}})", frame));
    }
    // Logged once for the run, not again for each frame that had to do without the thread.
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("No thread could be started")));
    Preferences::SetInt("Level", 4);
    game.Quit();
    EXPECT_EQ(game.ReadFile("preferences.json"), R"({"Level":4})");
}

TEST_F(StorageTest, AnyFailureOfTheWriterIsLoggedAndTriedAgain) {
    int tries = 0;
    game.App().Surroundings().writeFault = [&](WriteStep) -> int {
        // Not an error of the disk but an exception of another type. If it left the writer's
        // thread uncaught, the whole process would end.
        if (tries++ == 0) throw std::bad_alloc();
        return 0;
    };
    DataFiles::Write("a.json", "1");
    game.Step();
    DataFiles::WaitForDisk();
    EXPECT_THAT(game.TakeErrors(), ElementsAre(StartsWith("Could not save a.json")));
    // No further write has been made, so the quit itself must take up the failed commit.
    game.Quit();
    EXPECT_EQ(game.ReadFile("a.json"), "1");
}

TEST_F(StorageTest, GoingToTheBackgroundWhileACommitIsFailingTriesItAgainBeforeItReturns) {
    // The first try is slow to fail, so that the background begins while it is under way.
    for (const bool isMoreHandedOver : {false, true}) {
        SCOPED_TRACE(isMoreHandedOver);
        game.KillOnceSaved();
        // Removed so that a text found below can only have been written in this pass.
        for (const char* name : {"a.json", "preferences.json"}) std::filesystem::remove(game.PathOf(name));
        game.Start({});
        std::atomic<int> syncs = 0;
        // Only the first sync fails, after 30 milliseconds, so that EnterBackground meets a commit
        // that has not failed yet. Every later try goes through.
        game.App().Surroundings().writeFault = [&](WriteStep step) {
            if (step != WriteStep::SyncFile || syncs++ > 0) return 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            return ENOSPC;
        };
        DataFiles::Write("a.json", "1");
        game.Step();
        // This value is neither flushed nor stepped. Going to the background has to hand it over
        // by itself, along with the retry.
        if (isMoreHandedOver) {
            Preferences::SetInt("Level", 2);
        }
        game.App().EnterBackground();
        EXPECT_GE(syncs, 1);
        // Read behind the save layer's back: a kill now keeps only what is there.
        std::ifstream in(game.PathOf("a.json"), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "1");
        EXPECT_THAT(game.TakeErrors(), ElementsAre(StartsWith("Could not save a.json")));
        game.Kill();
        game.Start({});
        // After a kill only the disk counts: 2 if the value was handed over on the way to the
        // background, and the default of 0 if it was never set.
        EXPECT_EQ(Preferences::GetInt("Level"), isMoreHandedOver ? 2 : 0);
    }
}

TEST_F(StorageTest, AFailedCommitIsTriedAgainWithTheNextHandOverAndNewerTextsWin) {
    std::binary_semaphore reached(0), release(0);
    std::atomic<int> syncs = 0;
    // Holds the first try in its sync until the test lets it go, then fails it. That leaves time
    // for a newer text to be handed over while the outcome is still open.
    game.App().Surroundings().writeFault = [&](WriteStep step) {
        if (step != WriteStep::SyncFile || syncs++ > 0) return 0;
        reached.release();
        release.acquire();
        return ENOSPC;
    };
    DataFiles::Write("a.json", "old");
    DataFiles::Write("b.json", "old");
    game.Step();
    reached.acquire();
    // While the first try is under way, a newer text for one of its files is handed over.
    DataFiles::Write("a.json", "new");
    game.Step();
    release.release();
    DataFiles::WaitForDisk();
    EXPECT_THAT(game.TakeErrors(), ElementsAre(StartsWith("Could not save")));
    // The second try joins what failed with what was handed over since. b.json comes from the
    // failed try, and a.json takes the newer text; putting the failed changes on top would bring
    // back the old one.
    EXPECT_EQ(game.ReadFile("a.json"), "new");
    EXPECT_EQ(game.ReadFile("b.json"), "old");

    // A failure that is over waits for the next hand-over, which takes it along.
    syncs = 0;
    game.App().Surroundings().writeFault = [&](WriteStep step) {
        return step == WriteStep::SyncFile && syncs++ == 0 ? ENOSPC : 0;
    };
    DataFiles::Write("c.json", "1");
    game.Step();
    DataFiles::WaitForDisk();
    EXPECT_THAT(game.TakeErrors(), ElementsAre(StartsWith("Could not save c.json")));
    // Nothing was waiting behind this failure, so the writer did not try again on its own.
    EXPECT_FALSE(exists(game.PathOf("c.json")));
    // d.json is the only file written now, yet its hand-over has to land c.json too.
    DataFiles::Write("d.json", "1");
    game.Step();
    DataFiles::WaitForDisk();
    EXPECT_EQ(game.ReadFile("c.json"), "1");
    EXPECT_EQ(game.ReadFile("d.json"), "1");
}

TEST_F(StorageTest, AKillAtAnyStepOfTheRetryAfterAFailurePastTheCommitPointLeavesOneMoment) {
    // One digit for each file: the folder starts as 111, the commit that fails would make it 222,
    // and the newer texts make it 332.
    for (const char* name : {"a.json", "b.json", "c.json"}) game.WriteFile(name, "1");
    bool hasFailed = false;
    game.App().Surroundings().writeFault = [&](WriteStep next) {
        // The first rename fails: the journal is whole, and the old files are all still in place.
        return next == WriteStep::Rename && !std::exchange(hasFailed, true) ? EIO : 0;
    };
    for (const char* name : {"a.json", "b.json", "c.json"}) DataFiles::Write(name, "2");
    game.Step();
    DataFiles::WaitForDisk();
    EXPECT_THAT(game.TakeErrors(), ElementsAre(StartsWith("Could not save")));

    // The retry carries newer texts still.
    for (const char* name : {"a.json", "b.json"}) DataFiles::Write(name, "3");
    // Each copy is the folder as a kill at that step would leave it. One run of the retry thus
    // gives all the cases, without a process for each.
    game.CopyTheFolderAtEachStep();
    game.Step();
    const std::vector<std::filesystem::path> copies = game.TakeCopies();
    ASSERT_THAT(copies, Not(IsEmpty()));
    std::set<std::string> moments;
    for (const std::filesystem::path& copy : copies) {
        SCOPED_TRACE(copy.filename());
        DiskCommit::Recover(*RealDisk().OpenFolder(copy.string()));
        std::string moment;
        for (const char* name : {"a.json", "b.json", "c.json"}) {
            std::ifstream in(copy / name, std::ios::binary);
            moment += std::string(std::istreambuf_iterator<char>(in), {});
        }
        moments.insert(moment);
    }
    // A mix such as 322 would mean that a start joined the files of two commits. Not all three
    // moments need to occur, but no other may.
    EXPECT_THAT(moments, testing::IsSubsetOf({"111", "222", "332"}));
    EXPECT_EQ(game.ReadFile("a.json") + game.ReadFile("b.json") + game.ReadFile("c.json"), "332");
}

TEST_F(StorageTest, WhatIsWrittenIsHandedOverWhenTheFrameEndsAsOneCommit) {
    // Needed because the list is looked at while the writer might still be adding to it. The count
    // at the end comes after WaitForDisk and does without the lock.
    std::mutex guard;
    std::vector<WriteStep> steps;
    game.App().Surroundings().writeFault = [&](WriteStep step) {
        const std::lock_guard lock(guard);
        steps.push_back(step);
        return 0;
    };
    DataFiles::Write("a.json", "1");
    DataFiles::Write("b.json", "1");
    // Time enough for a writer that was handed anything to begin.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    {
        const std::lock_guard lock(guard);
        EXPECT_THAT(steps, IsEmpty());
    }
    game.Step();
    DataFiles::WaitForDisk();
    // The Commit step belongs to the journal, which a commit of several files has and one of a
    // single file does not. Exactly one shows that both files went together; two commits of one
    // file each would give none.
    EXPECT_EQ(std::count(steps.begin(), steps.end(), WriteStep::Commit), 1);
}

TEST_F(StorageTest, FramesHandOverWhileTheWriterTakesAndTheLastTextsLand) {
    // The writer may fall behind and take several frames as one, so not every text has to reach
    // the disk, only the last of each file. For b.json that is 297, the largest multiple of 3
    // below 300.
    for (int frame = 0; frame < 300; ++frame) {
        DataFiles::Write("a.json", std::to_string(frame));
        if (frame % 3 == 0) DataFiles::Write("b.json", std::to_string(frame));
        game.Step();
    }
    game.Quit();
    EXPECT_EQ(game.ReadFile("a.json"), "299");
    EXPECT_EQ(game.ReadFile("b.json"), "297");
}

// Two windows of the game on one folder, each saving as it plays: the second must leave the first's story
// alone.
TEST_F(StorageTest, ASecondCopyOfTheGameOnTheFolderSavesNothingAndTheFirstCopysStoryStands) {
    // Ended before the forks, so that each child starts a game of its own. A fork carries over
    // only the thread that calls it, and a writer from this process would be missing in the child.
    game.Kill();
    game.WriteFile("pouch.json", "[damaged");
    // The children report through the first pipe that they have started, and the parent lets the
    // first copy go on through the second.
    int started[2], go[2];
    ASSERT_EQ(pipe(started), 0);
    ASSERT_EQ(pipe(go), 0);
    // Each copy writes two files every frame, and tells by its exit code what its log held.
    const auto copy = [&](char id, int frames, bool waits) {
        const pid_t process = fork();
        // The parent returns here. The child never leaves this function: each of its paths ends in
        // _Exit, so it cannot go on to run the rest of the tests a second time.
        if (process != 0) return process;
        game.Start({});
        char signal = id;
        if (write(started[1], &signal, 1) != 1) std::_Exit(90);
        // Keeps the first copy running, with the folder in its hands, until the second has
        // started.
        if (waits && read(go[0], &signal, 1) != 1) std::_Exit(91);
        // The first copy may be replacing a file that the second finds damaged.
        if (!waits && JsonFile::Read<Pouch>("pouch.json")) std::_Exit(92);
        for (int frame = 0; frame < frames; ++frame) {
            for (const char* name : {"a.json", "b.json"})
                DataFiles::Write(name, fmt::format("{} {}", id, frame));
            game.Step();
        }
        game.Quit();
        const std::vector<std::string> errors = game.TakeErrors();
        if (errors.empty()) std::_Exit(0);
        // Exit codes: 0 for an empty log, 1 for just the expected error, 2 for anything else.
        // Codes from 90 up mean that a step of the test itself went wrong.
        const bool isTheOneError =
            errors.size() == 1 && errors[0].starts_with("Another copy of the game is using");
        std::_Exit(isTheOneError ? 1 : 2);
    };
    const auto exitCode = [](pid_t process) {
        int status = 0;
        waitpid(process, &status, 0);
        // A child ended by a signal has no exit code and gives -1, which matches none of the
        // expected ones.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    char signal = 0;
    const pid_t first = copy('A', 1000, true);
    ASSERT_EQ(read(started[0], &signal, 1), 1);
    // The second starts while the first runs, and plays on after the first has quit.
    const pid_t second = copy('B', 1500, false);
    ASSERT_EQ(read(started[0], &signal, 1), 1);
    ASSERT_EQ(write(go[1], &signal, 1), 1);
    EXPECT_EQ(exitCode(first), 0);
    EXPECT_EQ(exitCode(second), 1);
    for (const int end : {started[0], started[1], go[0], go[1]}) close(end);

    // Frames count from 0, so the last of the first copy's 1000 is 999. A text beginning with B
    // would be from the second copy, which had 500 frames more to play and so the last chance to
    // write.
    EXPECT_EQ(game.ReadFile("a.json"), "A 999");
    EXPECT_EQ(game.ReadFile("b.json"), "A 999");
    EXPECT_EQ(game.ReadFile("pouch.json"), "[damaged");
    // The next start has the folder to itself again.
    game.Start({});
    DataFiles::Write("a.json", "C");
    game.Quit();
    EXPECT_EQ(game.ReadFile("a.json"), "C");
}

// A second window opened while the first is between the temporary files of a commit: the second must
// neither clear them away nor hide the progress from the player.
TEST_F(StorageTest, ASecondCopyStartedInTheMiddleOfACommitShowsTheProgressAndLeavesTheCommitWhole) {
    game.Kill();
    game.WriteFile("preferences.json", R"({"Money":700.0})");
    for (const char* name : {"a.json", "b.json"}) game.WriteFile(name, "1");
    int middle[2], go[2];
    ASSERT_EQ(pipe(middle), 0);
    ASSERT_EQ(pipe(go), 0);
    const auto exitCode = [](pid_t process) {
        int status = 0;
        waitpid(process, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    const pid_t first = fork();
    if (first == 0) {
        // Waits once both temporary files are there, before the second is synced.
        int syncs = 0;
        // Runs on the writer's thread of the first copy. At the second sync it reports and then
        // waits, which holds the commit before its journal is written, with both temporary files
        // in the folder.
        game.environment.writeFault = [&](WriteStep step) {
            char signal = 0;
            if (step == WriteStep::SyncFile && ++syncs == 2 &&
                (write(middle[1], &signal, 1) != 1 || read(go[0], &signal, 1) != 1))
                std::_Exit(90);
            return 0;
        };
        game.Start({});
        for (const char* name : {"a.json", "b.json"}) DataFiles::Write(name, "2");
        game.Step();
        game.Quit();
        std::_Exit(game.TakeErrors().empty() ? 0 : 1);
    }
    char signal = 0;
    ASSERT_EQ(read(middle[0], &signal, 1), 1);
    const pid_t second = fork();
    if (second == 0) {
        game.Start({});
        // The second copy may read though it may not save. It must see the old texts, as the first
        // copy's commit has not reached the point where the new ones count.
        const bool showsTheProgress =
            Preferences::GetFloat("Money") == 700.0f && DataFiles::Read("a.json") == "1";
        game.Quit();
        const std::vector<std::string> errors = game.TakeErrors();
        const bool isTheOneError =
            errors.size() == 1 && errors[0].starts_with("Another copy of the game is using");
        // Here 0 means that the progress was shown and only the expected error was logged, 1 that
        // the progress was missing and 2 that the log was wrong.
        std::_Exit(!showsTheProgress ? 1 : isTheOneError ? 0 : 2);
    }
    // Waited for before the first copy is let go, so the whole life of the second, its quit
    // included, falls into the middle of the commit.
    EXPECT_EQ(exitCode(second), 0);
    ASSERT_EQ(write(go[1], &signal, 1), 1);
    EXPECT_EQ(exitCode(first), 0);
    for (const int end : {middle[0], middle[1], go[0], go[1]}) close(end);
    // Both new texts have landed, so the temporary files were still there when the first copy went
    // on. The exact listing also shows that none of them is left over.
    EXPECT_EQ(FilesIn(game.PathOf("")),
              (FolderFiles{{"a.json", "2"}, {"b.json", "2"}, {"preferences.json", R"({"Money":700.0})"}}));
}

// None of these may hang the start, fill the memory or be replaced, and none is read whole.
TEST_F(StorageTest, WhatIsNoFileAtASaveNameIsLeftAloneAndNothingMoreIsSaved) {
    const std::string progress = R"({"Money":700.0})";
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> plant;
    } odd[] = {
        {"a pipe", [](const auto& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
        {"a link to an endless device",
         [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); }},
        {"a folder", [](const auto& path) { std::filesystem::create_directory(path); }},
        {"a file far larger than any that the game writes",
         [](const auto& path) {
             std::ofstream(path, std::ios::binary) << "{}";
             // Grows the file to one byte past the limit without writing that much. It begins like
             // a record, so its size is what has to rule it out.
             std::filesystem::resize_file(path, DataFiles::MostFileBytes + 1);
         }},
    };
    for (const auto& [what, plant] : odd) {
        for (const char* name : {"savegame.json", "preferences.json"}) {
            SCOPED_TRACE(testing::Message() << what << " at " << name);
            game.KillOnceSaved();
            for (const auto& entry : std::filesystem::directory_iterator(game.PathOf("")))
                remove_all(entry.path());
            // The other of the two names gets sound progress, to show that one odd name does not
            // keep the rest from being read.
            game.WriteFile(name == std::string_view("savegame.json") ? "preferences.json" : "savegame.json",
                           progress);
            plant(game.PathOf(name));
            struct stat planted {};
            // lstat looks at the link itself, not at the device it points to, so the comparison at
            // the end is about what was planted.
            ASSERT_EQ(lstat(game.PathOf(name).c_str(), &planted), 0);
            // A start that blocks on the pipe is let go after ten seconds, and the test fails.
            std::atomic<bool> isStarted = false, wasBlocked = false;
            std::thread unblock([&] {
                // 1000 waits of 10 milliseconds make the ten seconds; a start that gets through
                // ends them early.
                for (int wait = 0; wait < 1000 && !isStarted; ++wait)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                if (isStarted) return;
                // Opening a pipe to read waits for a writer. Opening it to write without blocking
                // succeeds only if a reader is there, so success both frees a start that hangs and
                // proves that it hung.
                const int end = open(game.PathOf(name).c_str(), O_WRONLY | O_NONBLOCK);
                wasBlocked = end >= 0;
                if (end >= 0) close(end);
            });
            game.Start({});
            const bool isPreferences = name == std::string_view("preferences.json");
            EXPECT_EQ(Preferences::GetFloat("Money"), isPreferences ? 0.0f : 700.0f);
            EXPECT_EQ(SaveGame::Load("Money", 0.0f), isPreferences ? 700.0f : 0.0f);
            // Set only after both reads, since a file may first be opened when a value is asked
            // for, and that could block as well.
            isStarted = true;
            unblock.join();
            EXPECT_FALSE(wasBlocked);
            EXPECT_THAT(game.TakeErrors(), ElementsAre(AllOf(StartsWith(name), HasSubstr("cannot be read"),
                                                             EndsWith("nothing more is saved in this run"))));
            Preferences::SetInt("Level", 3);
            SaveGame::Save("colour", 3);
            game.Quit();
            EXPECT_THAT(game.TakeErrors(), IsEmpty());
            struct stat left {};
            ASSERT_EQ(lstat(game.PathOf(name).c_str(), &left), 0);
            // The same inode, kind and size mean that the thing was neither replaced nor written
            // to, even with new values due at the quit.
            EXPECT_EQ(std::tuple(left.st_ino, left.st_mode, left.st_size),
                      std::tuple(planted.st_ino, planted.st_mode, planted.st_size));
            EXPECT_THAT(NamesIn(game.PathOf("")), ElementsAre("preferences.json", "savegame.json"));
        }
    }

    // A link to a file is read as the file.
    game.KillOnceSaved();
    const std::filesystem::path elsewhere = game.PathOf("").concat(".elsewhere");
    std::ofstream(elsewhere, std::ios::binary) << progress;
    std::filesystem::remove(game.PathOf("savegame.json"));
    std::filesystem::create_symlink(elsewhere, game.PathOf("savegame.json"));
    // The link now leads out of the data folder, and its target is an ordinary file of modest
    // size, so none of the reasons for refusing it above applies.
    game.Start({});
    EXPECT_EQ(SaveGame::Load("Money", 0.0f), 700.0f);
    std::filesystem::remove(elsewhere);
}

/// The system's disk, on which nothing can be kept aside.
class NoKeepingDisk final : public PassingDisk {
public:
    // Refuses only renames to a .damaged name, with the error for a move between file systems. All
    // others pass, so a commit could still succeed on this disk, and files left unchanged show
    // that saving was stopped.
    void Rename(const Folder& folder, std::string_view from, std::string_view to) override {
        if (to.find(".damaged") != std::string::npos) throw std::system_error(EXDEV, std::generic_category());
        PassingDisk::Rename(folder, from, to);
    }
};

// Saving on while one file is left damaged would pair its old story with the new one of the others.
TEST_F(StorageTest, ADamagedFileThatCannotBeKeptAsideStopsTheSavesOfTheRun) {
    NoKeepingDisk disk;
    game.Kill();
    game.WriteFile("pouch.json", "[damaged");
    game.WriteFile("preferences.json", R"({"Money":700.0})");
    game.environment.disk = &disk;
    game.Start({});
    EXPECT_FALSE(JsonFile::Read<Pouch>("pouch.json"));
    EXPECT_THAT(game.TakeErrors(), ElementsAre(AllOf(StartsWith("pouch.json is damaged"),
                                                     EndsWith("nothing more is saved in this run"))));
    // Both files get new values. preferences.json is sound and could be written, but it must keep
    // its old text along with the damaged one.
    JsonFile::Write("pouch.json", Pouch{1.0f});
    Preferences::SetFloat("Money", 5.0f);
    game.Quit();
    EXPECT_EQ(game.ReadFile("pouch.json"), "[damaged");
    EXPECT_EQ(game.ReadFile("preferences.json"), R"({"Money":700.0})");
}

TEST_F(StorageTest, AStartWhoseRecoveryFailedReadsNothingAndSavesNothing) {
    game.Kill();
    // A kill came once a.json had taken its place, and putting b.json in place fails: the folder holds
    // files of two moments.
    game.WriteFile("a.json", "new");
    game.WriteFile("b.json", "old");
    game.WriteFile("b.json.tmp", "new");
    game.WriteFile("commit.journal", R"({"replace":["a.json","b.json"],"delete":[]})");
    // Set in the environment so that it is in force while Start recovers the folder. It fails each
    // rename, so b.json cannot be put in place.
    game.environment.writeFault = [](WriteStep step) { return step == WriteStep::Rename ? EIO : 0; };
    game.Start({});
    game.environment.writeFault = nullptr;
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("could not be brought up to date")));
    // a.json could be read by itself, but it belongs to the newer moment and b.json to the older.
    // Showing either would give the game a state that never was, so both read as missing.
    EXPECT_EQ(DataFiles::Read("a.json"), std::nullopt);
    EXPECT_EQ(DataFiles::Read("b.json"), std::nullopt);
    DataFiles::Write("a.json", "newer");
    game.Quit();
    // The journal is still waiting, so this run must leave the folder alone. A newer a.json would
    // end up beside the b.json of the older commit once the journal is completed.
    EXPECT_EQ(game.ReadFile("a.json"), "new");
    EXPECT_EQ(game.ReadFile("b.json"), "old");
    // The next start completes the journal.
    game.Start({});
    EXPECT_EQ(DataFiles::Read("b.json"), "new");
}

TEST_F(StorageTest, ManyHandOversInARowWithNoFrameBetweenAllLand) {
    // Commit is called in place of a frame, 2000 times without a pause, so hand-overs meet the
    // writer at any point of its work. The last even number is 1998, which is what b.json must
    // hold.
    for (int commit = 0; commit < 2000; ++commit) {
        DataFiles::Write("a.json", std::to_string(commit));
        if (commit % 2 == 0) DataFiles::Write("b.json", std::to_string(commit));
        DataFiles::Commit();
    }
    game.Quit();
    EXPECT_EQ(game.ReadFile("a.json"), "1999");
    EXPECT_EQ(game.ReadFile("b.json"), "1998");
}

}  // namespace
}  // namespace Testing
