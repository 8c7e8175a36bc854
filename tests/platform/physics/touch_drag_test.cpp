/*
 * Drags a kinematic body over a table with a simulated finger and checks where it ends up. Touches
 * are given as points on the table: OnScreen turns them into pixels through the camera, and Place
 * reads the result relative to the table.
 */
#include "platform/physics/touch_drag.h"

#include "platform/graphics/camera.h"
#include "platform/physics/rigidbody.h"
#include "support/test_game.h"

namespace Testing {
namespace {

/// Turns the drag off in the frame of a press, as the game does for a press on a widget.
class Veto : public Component {
    void Update() override {
        const ButtonState button = Input::MouseButton(0);
        // The drag comes back in the frame of the release, so it is off for just the length of the
        // touch.
        if (button.pressed || button.released) Owner().Get<TouchDrag>()->SetEnabled(button.released);
    }
};

class TouchDragTest : public GameTest {
protected:
    TouchDragTest() {
        // As far above the table as behind it, a camera pitched 45 degrees looks straight at its
        // middle.
        camera->GetTransform().SetPosition(table + Vec3(0, 15, -15));
        camera->GetTransform().SetRotation(Euler({45, 0, 0}));
        auto& syringe = SpawnObject("Table", table).AddChild("Syringe");
        syringe.Add<Rigidbody>().isKinematic = true;
        drag = syringe.Add<TouchDrag>();
        // The bounds are local to the table; at x = 32, mixing them up with world positions would
        // show.
        drag->minPosition = {-1.5f, -10, -2};
        drag->maxPosition = {1.5f, 10, 2};
        game.Step();
    }

    Vec2 OnScreen(float x, float z) const { return Vec2(camera->WorldToScreenPoint(table + Vec3(x, 0, z))); }
    Vec3 Place() const { return drag->GetTransform().LocalPosition(); }

    const Vec3 table{32, 1, 0};
    // Spawn needs a running game, which the base class has set up before the members are built.
    Ref<Camera> camera = Spawn<Camera>();
    Ref<TouchDrag> drag;
};

TEST_F(TouchDragTest, MovesAsFarAsTheFingerAndStaysWithinItsBounds) {
    // The finger starts away from the syringe, which moves by the finger's difference, (1, 1.5),
    // instead of jumping to it.
    game.Drag(OnScreen(-2, -3), OnScreen(-1, -1.5f));
    EXPECT_THAT(Place(), IsNear(Vec3(1, 0, 1.5f), 0.01f));

    game.Press(OnScreen(-2, 0));
    // Moving 4 from x = 1 would end at 5, so the bound of 1.5 holds it back.
    game.MoveTo(OnScreen(2, 0));
    EXPECT_THAT(Place(), IsNear(Vec3(1.5f, 0, 1.5f), 0.01f));
    // The excess is not saved up: moving back by 1 gives 1.5 - 1 = 0.5 at once.
    game.MoveTo(OnScreen(1, 0));
    game.Release();
    game.MoveTo(OnScreen(0, 0));
    EXPECT_THAT(Place(), IsNear(Vec3(0.5f, 0, 1.5f), 0.01f)) << "turns back at once, and stops on release";
}

TEST_F(TouchDragTest, APressThatSwitchesItOffMovesNothing) {
    auto& veto = drag->Owner().Add<Veto>();
    game.Drag(OnScreen(0, 0), OnScreen(1, 0));
    EXPECT_THAT(Place(), IsNear(Vec3()));

    veto.SetEnabled(false);
    game.Drag(OnScreen(0, 0), OnScreen(1, 0));
    EXPECT_THAT(Place(), IsNear(Axis::Right, 0.01f));
}

TEST_F(TouchDragTest, StaysPutWhileTheCameraLooksElsewhere) {
    // The table stays at x = 32, well to the side of what the camera now shows.
    camera->GetTransform().SetPosition({0, 15, -15});
    game.Drag({100, 400}, {400, 600});
    EXPECT_THAT(Place(), IsNear(Vec3()));
}

}  // namespace
}  // namespace Testing
