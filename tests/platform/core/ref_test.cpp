/*
 * Checks that a Ref knows when its object is gone, even if another has taken its place, and that
 * callback lists use this to skip dead owners. The list must also bear being changed by the
 * callbacks it is calling.
 */
#include "platform/core/callbacks.h"
#include "support/test_game.h"

namespace Testing {
namespace {

struct Note : Object {
    std::string_view Name() const override { return "Note"; }
    void Hear(int value) { heard += value; }
    void Nod() { ++heard; }
    int heard = 0;
};

TEST(RefTest, StaysDeadWhenItsSlotAndMemoryAreReused) {
    std::optional<Note> place(std::in_place);
    const Ref<Note> stale = *place;
    // Destroys the first note and builds the second in the same memory, so an address alone could
    // not tell them apart.
    place.emplace();
    const Ref<Note> fresh = *place;

    EXPECT_TRUE(fresh);
    EXPECT_FALSE(stale);
    EXPECT_FALSE(Ref<Object>(stale));
    EXPECT_NE(stale, fresh);
    EXPECT_THROW(stale->Nod(), MissingObjectError);
}

TEST(RefTest, DoesNotSurviveARestart) {
    TestGame game;
    const Ref<SceneObject> before = SpawnObject("Old");
    game.Restart();
    SpawnObject("New");
    EXPECT_FALSE(before);
}

TEST(CallbacksTest, SkipsCallsWhoseOwnerIsGoneOrRemovedAndDefersThoseAddedMeanwhile) {
    Callbacks<int> list;
    Note kept, removed, late;
    auto destroyed = std::make_unique<Note>();
    list.Add([&] {
        destroyed.reset();
        list.Remove(removed);
        // Twenty additions are meant to make the list grow while it is being walked.
        for (int i = 0; i < 20; ++i) list.Add(late, &Note::Nod);
    });
    list.Add(*destroyed, [] { ADD_FAILURE() << "Called after its owner had gone"; });
    list.Add(removed, &Note::Hear);
    list.Add(kept, &Note::Hear);

    list.Invoke(7);
    EXPECT_EQ(kept.heard, 7);
    EXPECT_EQ(removed.heard + late.heard, 0);
    list.Invoke(7);
    // This round adds twenty more, but only those from the first round are called.
    EXPECT_EQ(late.heard, 20);
}

}  // namespace
}  // namespace Testing
