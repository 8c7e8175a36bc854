#include <cerrno>
#include <cstdlib>
#include <limits>

#include "platform/storage/json_file.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_game.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using std::filesystem::exists;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

constexpr WriteStep EveryStep[] = {WriteStep::CreateTemporary, WriteStep::Write, WriteStep::SyncFile,
                                   WriteStep::Rename, WriteStep::SyncFolder};

struct Gem : Asset {};

enum class Cut { Rough, Polished };

struct Pouch {
    float weight = 0.0f;
    std::vector<Cut> cuts;
    std::optional<std::string> label;
    std::vector<Ref<Gem>> gems;
    AssetMap<Gem, int> counts;
};

constexpr auto FieldsOf(const Pouch&) {
    return std::tuple(Field{"weight", &Pouch::weight}, Field{"cuts", &Pouch::cuts},
                      Field{"label", &Pouch::label}, Field{"gems", &Pouch::gems},
                      Field{"counts", &Pouch::counts});
}

class StorageTest : public GameTest {
protected:
    void AtStep(WriteStep step, const std::function<int()>& fault) {
        game.App().Surroundings().writeFault = [=](WriteStep at) { return at == step ? fault() : 0; };
    }
};

TEST_F(StorageTest, PreferencesReachTheDiskOnFlushBackgroundAndQuitButNotOnAKill) {
    const std::function<void()> flushes[] = {Preferences::Flush, [&] { game.App().EnterBackground(); },
                                             [&] { game.Quit(); }};
    int level = 0;
    for (const auto& flush : flushes) {
        Preferences::SetInt("Level", ++level);
        flush();
        game.Start({});
        EXPECT_EQ(Preferences::GetInt("Level"), level);
    }
    Preferences::SetInt("Level", 99);
    game.Start({});
    EXPECT_EQ(Preferences::GetInt("Level"), level);
}

TEST_F(StorageTest, FloatsComeBackExactlyAndAreWrittenTidilyInAnyCulture) {
    game.environment.decimalSeparator = ",";
    game.Restart();
    Preferences::SetFloat("Money", 12.0f);
    Preferences::SetFloat("Litres", 0.1f);
    Preferences::SetInt("StartPrice", 1);
    Preferences::Flush();
    EXPECT_EQ(game.ReadFile("preferences.json"), R"({"Money":12.0,"Litres":0.1,"StartPrice":1})");

    using Limits = std::numeric_limits<float>;
    for (const float value :
         {1.0f / 3.0f, 7.038531e-26f, -Limits::max(), Limits::denorm_min(), Limits::infinity()}) {
        Preferences::SetFloat("Money", value);
        game.Restart();
        EXPECT_EQ(Preferences::GetFloat("Money"), std::min(value, Limits::max()));
    }
}

TEST_F(StorageTest, AValueOfTheWrongTypeOrRangeReadsAsTheDefaultAndSparesTheOthers) {
    game.WriteFile("preferences.json", R"({"text":"1","null":null,"list":[1],"flag":true,"vast":1e300,
        "half":1.5,"big":2147483648,"small":-2147483649,"huge":18446744073709551615,"whole":-5})");
    for (const char* key : {"text", "null", "list", "flag", "vast"})
        EXPECT_EQ(Preferences::GetFloat(key, 7.0f), 7.0f) << key;
    for (const char* key : {"text", "vast", "half", "big", "small", "huge"})
        EXPECT_EQ(Preferences::GetInt(key, 7), 7) << key;
    EXPECT_EQ(Preferences::GetInt("whole"), -5);
    EXPECT_EQ(Preferences::GetFloat("whole"), -5.0f);
}

TEST_F(StorageTest, RecordsSurviveARestartInTheirOwnFileUntilItIsDeleted) {
    game.Start({.loadAssets = [] { Resources::Add<Gem>("Gems/Ruby"); }});
    const auto ruby = [] { return Resources::Load<Gem>("Gems/Ruby"); };
    Pouch saved{2.5f, {Cut::Polished}, "mine", {ruby()}};
    saved.counts[ruby()] = 3;
    SaveGame::Save("pouch", saved, "Bags");
    SaveGame::Save("offset", Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(
        game.ReadFile("Bags.json"),
        R"({"pouch":{"weight":2.5,"cuts":[1],"label":"mine","gems":["Gems/Ruby"],"counts":{"Gems/Ruby":3}}})");
    game.Kill();
    game.Restart();

    const Pouch pouch = SaveGame::Load("pouch", Pouch(), "Bags");
    EXPECT_EQ(pouch.label, "mine");
    EXPECT_THAT(pouch.cuts, ElementsAre(Cut::Polished));
    EXPECT_THAT(pouch.gems, ElementsAre(ruby()));
    EXPECT_THAT(pouch.counts, ElementsAre(Pair(ruby(), 3)));

    SaveGame::DeleteFile("Bags");
    EXPECT_EQ(SaveGame::Load("pouch", Pouch{9.0f}, "Bags").weight, 9.0f);
    game.Restart();
    EXPECT_FALSE(exists(game.PathOf("Bags.json")));
    EXPECT_EQ(SaveGame::Load("offset", Vec3()), Vec3(1.0f, 2.0f, 3.0f));
}

TEST_F(StorageTest, MissingFieldsKeepTheDefaultAndLostAssetsAreDropped) {
    Gem& ruby = Resources::Add<Gem>("Ruby");
    game.WriteFile("savegame.json",
                   R"({"old":{"cuts":null,"gems":["Opal","Ruby"],"counts":{"Opal":1},"extra":0},
                                        "bent":{"weight":1,"cuts":["x"]}})");
    const Pouch old = SaveGame::Load("old", Pouch{9.0f});
    EXPECT_EQ(old.weight, 9.0f);
    EXPECT_THAT(old.gems, ElementsAre(Ref<Gem>(ruby)));
    EXPECT_THAT(old.counts, ElementsAre());
    EXPECT_THAT(game.TakeWarnings(), ElementsAre(HasSubstr("Opal"), HasSubstr("Opal")));

    EXPECT_EQ(SaveGame::Load("bent", Pouch{9.0f}).weight, 9.0f);
    EXPECT_THAT(game.TakeWarnings(), ElementsAre(HasSubstr("bent")));
}

TEST_F(StorageTest, AFileThatHoldsNoRecordIsKeptAsDamagedAndReadAsMissing) {
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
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
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 30));
        game.WriteFile("pouch.json", text);
        EXPECT_FALSE(JsonFile::Read<Pouch>("/pouch.json"));
        EXPECT_FALSE(exists(game.PathOf("pouch.json")));
        EXPECT_TRUE(game.ReadFile("pouch.json.damaged") == text);
        EXPECT_THAT(game.TakeWarnings(), ElementsAre(HasSubstr("pouch.json")));
    }
    EXPECT_FALSE(JsonFile::Read<Pouch>("/pouch.json"));
    EXPECT_THAT(game.TakeWarnings(), IsEmpty());
}

TEST_F(StorageTest, NoTextThatIsSavedCanDamageItsFile) {
    const std::string brackets(100, '[');
    JsonFile::Write("pouch.json", Pouch{.label = brackets + "\xFF"});
    EXPECT_EQ(JsonFile::Read<Pouch>("pouch.json").value().label, brackets + "\uFFFD");
}

TEST_F(StorageTest, AFailureAtAnyStepIsLoggedLeavesAWholeFileAndIsMadeGoodAtTheQuit) {
    for (const WriteStep step : EveryStep) {
        SCOPED_TRACE(static_cast<int>(step));
        SaveGame::Save("colour", 1);
        AtStep(step, [] { return ENOSPC; });
        SaveGame::Save("colour", 2);

        EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("savegame.json")));
        EXPECT_EQ(game.ReadFile("savegame.json"),
                  step == WriteStep::SyncFolder ? R"({"colour":2})" : R"({"colour":1})");
        EXPECT_FALSE(exists(game.PathOf("savegame.json.tmp")));
        EXPECT_EQ(SaveGame::Load("colour", 0), 2);

        game.App().Surroundings().writeFault = nullptr;
        game.Restart();
        EXPECT_EQ(SaveGame::Load("colour", 0), 2);
    }
}

TEST_F(StorageTest, AKillAtAnyStepLeavesTheOldFileOrTheNew) {
    const auto dieWhileWriting = [&](WriteStep step) {
        AtStep(step, []() -> int { std::_Exit(0); });
        DataFiles::Write("file", "the new and longer text");
    };
    for (const WriteStep step : EveryStep) {
        // Also shows that a temporary file left by the last kill does no harm.
        ASSERT_TRUE(DataFiles::Write("file", "old"));
        EXPECT_EXIT(dieWhileWriting(step), testing::ExitedWithCode(0), "");
        EXPECT_EQ(DataFiles::Read("file"), step == WriteStep::SyncFolder ? "the new and longer text" : "old");
    }
}

TEST_F(StorageTest, WithNoUsableFolderValuesLastForTheRun) {
    game.WriteFile("plain", "");
    for (const std::string& folder : {game.PathOf("plain").string(), std::string()}) {
        game.environment.dataFolder = folder;
        game.Start({});
        Preferences::SetInt("Level", 4);
        Preferences::Flush();
        EXPECT_EQ(Preferences::GetInt("Level"), 4);
        EXPECT_THAT(game.TakeErrors(), SizeIs(1));
    }
}

}  // namespace
}  // namespace Testing
