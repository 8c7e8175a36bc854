/*
 * Checks that local and world placement agree when an ancestor moves, a parent changes or a
 * parent's scale is zero, on a Root, Parent and Child chain built anew for each test.
 */
#include "support/test_game.h"

namespace Testing {
namespace {

class TransformTest : public GameTest {
protected:
    SceneObject& root = SpawnObject("Root");
    Transform& parent =
        root.AddChild("Parent", {.position = {10, 0, 0}, .rotation = {0, 90, 0}, .scale = Vec3(2.0f)})
            .transform;
    Transform& child = parent.Owner().AddChild("Child", {.position = {0, 0, 1}}).transform;
};

TEST_F(TransformTest, AChildFollowsEveryAncestor) {
    // The local (0, 0, 1) doubles to (0, 0, 2), turns to (2, 0, 0) and is added to the parent's
    // (10, 0, 0).
    EXPECT_THAT(child.Position(), IsNear(Vec3(12, 0, 0)));
    EXPECT_THAT(child.Forward(), IsNear(Axis::Right));

    const auto version = child.Version();
    EXPECT_EQ(child.Version(), version);
    root.transform.SetLocalPosition({0, 5, 0});
    EXPECT_NE(child.Version(), version);
    EXPECT_THAT(child.Position(), IsNear(Vec3(12, 5, 0)));

    child.SetPosition({10, 5, 4});
    // The way back: (0, 0, 4) from the parent at (10, 5, 0) turns to (-4, 0, 0) and halves.
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(-2, 0, 0)));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementAndRefusesALoop) {
    child.SetParent(root.transform);
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(12, 0, 0)));
    EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2.0f)));
    EXPECT_THAT(child.Forward(), IsNear(Axis::Right));
    EXPECT_EQ(child.SiblingIndex(), 1);

    child.SetParent(parent);
    EXPECT_THAT(child.Position(), IsNear(Vec3(12, 0, 0)));
    EXPECT_THROW(parent.SetParent(child), std::invalid_argument);
}

TEST_F(TransformTest, AParentScaledToNothingLeavesItsNewChildWhole) {
    parent.SetLocalScale({});
    Transform& guest = SpawnObject("Guest", {1, 2, 3}).transform;
    guest.SetParent(parent);
    parent.SetLocalScale(Vec3(1.0f));
    // Under a zero scale no local position gives (1, 2, 3), so the guest must come out with a zero
    // offset and not an infinite one.
    EXPECT_THAT(guest.Position(), IsNear(parent.Position()));
    EXPECT_THAT(guest.Scale(), IsNear(Vec3(1.0f)));
}

}  // namespace
}  // namespace Testing
