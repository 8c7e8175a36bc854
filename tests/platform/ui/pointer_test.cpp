/*
 * Checks how presses, releases and clicks find their control, and how the selection follows them.
 * The fixture puts two buttons side by side, each with a listener that appends what it hears to
 * one shared list, so the tests can compare the exact order of events across controls. Most of
 * that input is a mouse press or tap, while `Finger` feeds touches with ids of their own.
 * `TakeHeard` empties the list, so each comparison covers only what happened since the one before.
 */
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui_fixture.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Records the pointer events its widget receives as text such as "Left down". `heard` must be set
// before the first event, because the handlers use it without a check.
class Listener : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    std::vector<std::string>* heard = nullptr;

private:
    void OnPointerDown(const PointerEvent&) override { heard->push_back(fmt::format("{} down", Name())); }
    void OnPointerUp(const PointerEvent&) override { heard->push_back(fmt::format("{} up", Name())); }
    void OnPointerClick(const PointerEvent&) override { heard->push_back(fmt::format("{} click", Name())); }
};

/// Looks at the selection as the game does: in `Update`, in the frame of a press.
class SelectionReader : public Component {
public:
    std::vector<std::string> atPresses;

private:
    void Update() override {
        // One entry per press, with an empty name when nothing is selected.
        if (!Input::MouseButton(0).pressed) return;
        const Ref<SceneObject> selected = EventSystem::Current()->CurrentSelected();
        atPresses.emplace_back(selected ? selected->Name() : "");
    }
};

class PointerTest : public UiTest {
protected:
    // A press that is still held is released as the game ends, and `heard` must be there for it.
    void TearDown() override { game.Kill(); }

    SceneObject& AddControl(std::string name, Vec2 offset, Vec2 size = Vec2(100.0f)) {
        auto& widget = AddRect(canvas, std::move(name), offset, size);
        widget.Add<Button>();
        // Added after the button, so the button handles a click first; the test that destroys a
        // control from its own click depends on this order.
        widget.Add<Listener>().heard = &heard;
        return widget;
    }

    void Finger(int id, TouchPhase phase, Vec2 position) {
        Input::Feed(FingerEvent{id, phase, position});
        game.Step();
    }

    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    SceneObject& left = AddControl("Left", {-100.0f, 0.0f});
    SceneObject& right = AddControl("Right", {100.0f, 0.0f});
    const Vec2 nowhere{20.0f, 20.0f};
};

TEST_F(PointerTest, APressSelectsAControlAndOneElsewhereClearsItBeforeUpdate) {
    const auto reader = Spawn<SelectionReader>();
    // Covers the whole screen above both buttons, but has no control on it, so presses must pass
    // through to what lies beneath.
    AddRect(canvas, "Decoration", {}, {540.0f, 960.0f}).Add<Image>();
    for (const Vec2& at : {CentreOf("Left"), nowhere, CentreOf("Right"), CentreOf("Left"), nowhere})
        game.Tap(at);
    EXPECT_THAT(reader->atPresses, ElementsAre("Left", "", "Right", "Left", ""));
}

TEST_F(PointerTest, OnlyTheTopmostControlThatShowsTakesThePress) {
    // Created after "Left" and as large as the screen, so it lies on top and takes the press. Each
    // step below puts it out of play in a different way, and "Left" must then be found under it.
    auto& backdrop = AddControl("Backdrop", {}, {540.0f, 960.0f});
    const auto target = [] { return WidgetNameAt(CentreOf("Left")); };
    EXPECT_EQ(target(), "Backdrop");

    backdrop.transform.SetLocalScale({});
    EXPECT_EQ(target(), "Left");
    backdrop.transform.SetLocalScale(Vec3(1.0f));
    backdrop.SetActive(false);
    EXPECT_EQ(target(), "Left");
    backdrop.SetActive(true);
    backdrop.Get<Selectable>()->interactable = false;
    EXPECT_EQ(target(), "Left");

    canvas.Get<Canvas>()->space = Canvas::Space::World;
    EXPECT_EQ(target(), "");
}

TEST_F(PointerTest, TheReleaseGoesToThePressedControlAndClicksOnlyOnIt) {
    // The release is heard by the pressed control in every case, even when it is hidden by then.
    // The click also needs the pointer to be over that control, with nothing covering it, at the
    // moment of release. The panel case must stay last, since its backdrop remains for the rest of
    // the test.
    const struct {
        const char* meanwhile;
        std::function<void()> happen;
        bool clicks;
    } cases[] = {
        {"nothing", [] {}, true},
        {"the pointer moves to another control", [&] { game.MoveTo(CentreOf("Right")); }, false},
        {"it leaves and comes back", [&] { game.MoveTo(nowhere), game.MoveTo(CentreOf("Left")); }, true},
        {"the control is hidden", [&] { left.SetActive(false); }, false},
        {"a panel opens over it",
         [&] {
             AddControl("Backdrop", {}, {540.0f, 960.0f});
         },
         false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.meanwhile);
        // Undoes the case that hides the control.
        left.SetActive(true);
        PressWidget(game, "Left");
        EXPECT_TRUE(left.Get<RectTransform>()->isDipped);
        each.happen();
        game.Release();

        std::vector<std::string> expected{"Left down", "Left up"};
        if (each.clicks) expected.emplace_back("Left click");
        EXPECT_EQ(TakeHeard(), expected);
        EXPECT_FALSE(left.Get<RectTransform>()->isDipped);
    }
}

TEST_F(PointerTest, EachFingerHasItsOwnPress) {
    Finger(7, TouchPhase::Began, CentreOf("Left"));
    Finger(8, TouchPhase::Began, CentreOf("Right"));
    EXPECT_TRUE(right.Get<Selectable>()->IsSelected());
    // A press on empty space clears the selection even though two other fingers are still holding
    // controls.
    Finger(9, TouchPhase::Began, nowhere);
    EXPECT_FALSE(events->CurrentSelected());

    Finger(7, TouchPhase::Ended, CentreOf("Left"));
    // A cancelled touch gives an up without a click, although it ends over its control.
    Finger(8, TouchPhase::Canceled, CentreOf("Right"));
    EXPECT_THAT(TakeHeard(), ElementsAre("Left down", "Right down", "Left up", "Left click", "Right up"));
}

TEST_F(PointerTest, ASecondFingerOnAHeldControlNeitherPressesNorReleasesIt) {
    Finger(1, TouchPhase::Began, CentreOf("Left"));
    Finger(2, TouchPhase::Began, CentreOf("Left"));
    EXPECT_TRUE(left.Get<Selectable>()->IsSelected());
    // The first finger is still down here, so no up may be heard yet.
    Finger(2, TouchPhase::Ended, CentreOf("Left"));
    EXPECT_THAT(TakeHeard(), ElementsAre("Left down"));
}

TEST_F(PointerTest, AControlMayBeDestroyedWhileHeldOrByItsOwnClick) {
    PressWidget(game, "Left");
    // A destroyed control hears neither the up nor the click of the press it was holding.
    left.DestroyNow();
    game.MoveTo(nowhere);
    game.Release();

    // The button's own handler destroys the widget before the listener gets its turn, so "Right
    // click" is missing from the list.
    right.Get<Button>()->onClick.Add([&] { right.DestroyNow(); });
    TapWidget(game, "Right");
    EXPECT_THAT(TakeHeard(), ElementsAre("Left down", "Right down", "Right up"));
    EXPECT_FALSE(events->CurrentSelected());
}

TEST_F(PointerTest, OneEventSystemWorksAtATime) {
    const auto second = Spawn<EventSystem>();
    PressWidget(game, "Left");
    // Losing the working system in the middle of a press ends it with an up and no click. The
    // second system, idle until now, serves the next tap.
    events->Owner().DestroyNow();
    game.Release();
    EXPECT_THAT(TakeHeard(), ElementsAre("Left down", "Left up"));

    TapWidget(game, "Right");
    EXPECT_THAT(TakeHeard(), ElementsAre("Right down", "Right up", "Right click"));

    second->SetEnabled(false);
    TapWidget(game, "Right");
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

}  // namespace
}  // namespace Testing
