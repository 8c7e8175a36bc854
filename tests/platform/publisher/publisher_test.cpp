/*
 * Checks analytics and remote configuration through the files they write and read in the game's
 * storage.
 */
#include "platform/publisher/analytics.h"
#include "platform/publisher/remote_config.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using PublisherTest = GameTest;

TEST_F(PublisherTest, EachEventIsOneMoreLineAcrossRuns) {
    Analytics::LevelStarted(1);
    Analytics::LevelFailed(1);
    // The new run must add to the file, not start it again.
    game.Restart();
    Analytics::LevelCompleted(2);
    // The line break has to be escaped to keep one event per line. Parameters stay in the order
    // given, and an empty value is kept.
    Analytics::Event("opened", 3, {{"z", "two\nlines"}, {"a", ""}});

    EXPECT_EQ(game.ReadFile("analytics.jsonl"), R"({"event":"level_started","level":1,"parameters":{}}
{"event":"level_failed","level":1,"parameters":{}}
{"event":"level_completed","level":2,"parameters":{}}
{"event":"opened","level":3,"parameters":{"z":"two\nlines","a":""}}
)");
}

TEST_F(PublisherTest, RemoteValuesAreTheStringsOfTheOptionalFile) {
    EXPECT_EQ(RemoteConfig::GetString("order", "none"), "none");

    game.WriteFile("remote_config.json", R"({"order": "[\"B\"]", "count": 3})");
    // The file is picked up by a restart. A number such as count is no string, so the fallback is
    // returned.
    game.Restart();
    EXPECT_EQ(RemoteConfig::GetString("order", "none"), R"(["B"])");
    EXPECT_EQ(RemoteConfig::GetString("count", "none"), "none");
}

}  // namespace
}  // namespace Testing
