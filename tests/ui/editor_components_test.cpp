/*
 * Tests three editor components on a page of real labels, buttons, sliders and fields. Each test
 * passes `Show` a function that builds the page and wires the component to it, then acts by taps,
 * typed text or direct calls, and compares what the labels say with the value held, saved or
 * reported. The device's decimal comma runs through all of them, so the expected texts mix "0,5"
 * with numbers such as 0.5f.
 */
#include "content/screens/kit/form_controls.h"
#include "platform/time/time.h"
#include "services/save_data.h"
#include "support/widgets.h"
#include "ui/components/camera_settings.h"
#include "ui/components/editor_input_field.h"
#include "ui/components/range_input_field.h"

namespace Testing {
namespace {

using namespace Content;
using namespace Game::Scripts::UI::Components;
using OvridGame::Managers::SaveData;
using testing::ElementsAre;
using testing::FloatNear;

/// A page of real widgets, on a device that writes a decimal comma.
class EditorComponentsTest : public GameTest {
protected:
    // The separator is set before `Start`, which reads the environment. The scene keeps its own
    // copy of `build`, but what `build` captures by reference must live as long as the run. The
    // frame at the end lets the page come up before the test looks at it.
    void Show(const std::function<void(SceneObject& canvas)>& build) {
        game.environment.decimalSeparator = ",";
        const auto buildScene = [build](Scene& scene) {
            AddEventSystem(scene);
            build(AddCanvas(scene));
        };
        game.Start({.scenes = {{"Page", buildScene}}});
        game.Step();
    }

    static Text& Label(SceneObject& canvas, std::string name) {
        return AddLabel(canvas, std::move(name), Whole(), "", 20.0f);
    }

    void Type(std::string text) {
        Input::Feed(TextEvent{std::move(text)});
        game.Step();
    }
};

// The labels and the save take the new offset at once, while the stage's own offset follows over
// the next frames.
TEST_F(EditorComponentsTest, TheCameraGlidesInAPauseAndItsTargetIsWhatIsSaved) {
    Ref<CameraSettings> settings;
    Show([&](SceneObject& canvas) {
        settings = canvas.Add<CameraSettings>();
        settings->rateOfChange = 2.0f;
        settings->smootherSpeed = 20.0f;
        settings->activeCameraText = Label(canvas, "Camera");
        for (const char* axis : {"X", "Y", "Z"}) settings->offsets.push_back({axis, Label(canvas, axis)});
    });
    // With game time stopped, the glide below has to run on real time.
    Time::SetScale(0.0f);
    // No camera has been set yet, so neither call may leave anything in the save.
    settings->OnOffsetIncrease(0);
    settings->SaveActiveCameraOffset();
    EXPECT_EQ(game.ReadFile("savegame.json"), "");

    SceneObject& crane = SpawnObject("Crane");
    // The assignment yields the component's own field, so this reference follows the glide and is
    // not a copy.
    const Vec3& followOffset = crane.Add<FollowStage>().followOffset = {0.5f, 1.5f, -3.5f};
    settings->SetVirtualCamera(crane.Add<VirtualCamera>());
    // One tap moves the axis by `rateOfChange`: -3.5 - 2 = -5.5 on Z.
    settings->OnOffsetDecrease(2);
    settings->SaveActiveCameraOffset();
    EXPECT_EQ(TextOf("Camera"), "Crane");
    // X and Y, which were not stepped, show the device's comma; Z, rewritten by the tap, shows a
    // point.
    EXPECT_THAT((std::array{TextOf("X"), TextOf("Y"), TextOf("Z")}), ElementsAre("0,5", "1,5", "-5.5"));
    EXPECT_EQ(SaveData::Instance().GetCameraOffset("Crane"), Vec3(0.5f, 1.5f, -5.5f));

    // 0.025 s at a speed of 20 covers half the gap of 2, from -3.5 to -4.5. The next frame's 0.1 s
    // would give a factor of 2, and must stop at the target instead of passing it.
    game.Step(1, 0.025f);
    EXPECT_THAT(followOffset, IsNear(Vec3(0.5f, 1.5f, -4.5f)));
    game.Step(1, 0.1f);  // Twice what it takes to get there.
    EXPECT_THAT(followOffset, IsNear(Vec3(0.5f, 1.5f, -5.5f)));
}

// A tap on plus takes 9.5 to 10.5, which is held at the maximum of 10, so minus then gives 9.
TEST_F(EditorComponentsTest, TheStepperKeepsItsTapsButNotASetValueWithinTheRange) {
    Ref<EditorInputField> field;
    Show([&](SceneObject& canvas) {
        field = canvas.Add<EditorInputField>();
        field->title = "Drops";
        field->value = 9.5f;
        field->changeRatio = 1.0f;
        field->maxValue = 10.0f;
        field->titleTxtMesh = Label(canvas, "Title");
        field->valueTxtMesh = Label(canvas, "Value");
        AddButton(canvas, "Minus", At(-50, 0, 50, 50), {})
            .onClick.Add(*field, &EditorInputField::OnDecreaseButtonTapped0);
        AddButton(canvas, "Plus", At(50, 0, 50, 50), {})
            .onClick.Add(*field, &EditorInputField::OnIncreaseButtonTapped0);
    });
    EXPECT_EQ(TextOf("Title") + " " + TextOf("Value"), "Drops 9,5");
    TapWidget(game, "Plus");
    EXPECT_EQ(TextOf("Value"), "10");
    TapWidget(game, "Minus");
    EXPECT_EQ(TextOf("Value"), "9");

    // `SetValue` shows the number as given. `Clamp` then brings the value up to 0 but leaves the
    // label alone, so the two differ here.
    field->SetValue(-4.0f);
    field->Clamp();
    EXPECT_EQ(field->GetValue(), 0.0f);
    EXPECT_EQ(TextOf("Value"), "-4");
}

// Slider, field and reset button each call back into the one component, which passes the change to
// the other widgets. The list of reports would show an echo between them as an extra entry.
TEST_F(EditorComponentsTest, SliderTypingAndResetShareOneValueAndReportEachChangeOnce) {
    Ref<RangeInputField> range;
    std::vector<float> reported;
    Show([&](SceneObject& canvas) {
        range = canvas.Add<RangeInputField>();
        range->title = "Gloss";
        range->initialValue = 0.25f;
        range->titleText = Label(canvas, "Title");
        range->slider = AddSlider(canvas, "Slider", At(0, -100, 400, 50));
        range->inputField = AddInputField(canvas, "Field", At(0, 0, 200, 50));
        range->resetButton = AddButton(canvas, "Reset", At(0, 100, 50, 50), {});
        range->slider->onValueChanged.Add(*range, &RangeInputField::OnSliderChanged);
        range->inputField->onValueChanged.Add(*range, &RangeInputField::OnInputFieldChanged);
        range->resetButton->onClick.Add(*range, &RangeInputField::OnResetButtonClick);
        range->onRangeInputFieldChanged.Add(
            [&](RangeInputField& changed) { reported.push_back(changed.Value()); });
    });
    EXPECT_EQ(TextOf("Field"), "0,25");
    // The tap lands on the slider's centre and so picks the middle of its range.
    TapWidget(game, "Slider");
    EXPECT_EQ(TextOf("Field"), "0,5");

    TapWidget(game, "Field");
    Type("0");  // "0,50" is tidied to "0,5", which must not eat the zero under the typist's fingers.
    Type("5");
    // Not part of a number: the value stays 0.505 and no report is added.
    Type("x");
    EXPECT_EQ(range->slider->Value(), 0.505f);
    TapWidget(game, "Reset");
    EXPECT_EQ(TextOf("Field"), "0,25");
    EXPECT_EQ(range->slider->Value(), 0.25f);
    // In order: the slider tap, "0,50", "0,505" and the reset. Only the first comes from a pixel
    // position, hence the tolerance. The initial 0.25 was not reported.
    EXPECT_THAT(reported, ElementsAre(FloatNear(0.5f, 1e-6f), 0.5f, 0.505f, 0.25f));

    // The title set while building has not reached its label; the new one does after `OnValidate`
    // and a few frames.
    EXPECT_EQ(TextOf("Title"), "");
    range->title = "Shine";
    range->initialValue = 0.75f;
    range->sliderMinValue = -2.0f;
    range->sliderMaxValue = 2.0f;
    range->OnValidate();
    game.Wait(0.1f);
    EXPECT_EQ(TextOf("Title") + " " + TextOf("Field"), "Shine 0,75");
    // The span from -2 to 2, which shows that both new limits reached the slider.
    EXPECT_EQ(range->slider->MaxValue() - range->slider->MinValue(), 4.0f);
}

}  // namespace
}  // namespace Testing
