/*
 * Builds the four pages of the developer editor: level loading, profiler, log and camera offsets.
 * Three dim the screen behind a tall sheet, while the camera page keeps the scene in view. Each
 * builder puts a component on its page, hands it the texts or controls it works with, and ties any
 * buttons to that component or, for loading a level, to the editor panel. Pages are returned
 * without being hidden, which is left to the caller.
 */
#include "content/screens/editor_pages.h"

#include <string>

#include "content/scenes/play_managers.h"
#include "content/screens/kit/form_controls.h"
#include "ui/components/camera_settings.h"
#include "ui/editor/debug_window.h"
#include "ui/editor/editor_game_settings.h"
#include "ui/editor/editor_profiler.h"

namespace Content {
namespace {

using namespace Game::Scripts::UI;
using namespace Theme;
using Components::CameraSettings;

constexpr float PageWidth = 508.0f;

SceneObject& AddDimmedPage(SceneObject& home, const std::string& name) {
    auto& page = AddWidget(home, name);
    AddBackdrop(page, name + "Backdrop");
    AddEditorSheet(page, PageWidth, 864.0f);
    return page;
}

/// One row of the profiler; gives the text of its value.
Text& AddFact(SceneObject& page, int row, const std::string& name, std::string_view title) {
    // Rows are 94 apart and 80 high, which leaves a gap of 14. Row 5 is centred at 318 + 470 = 788
    // and ends at 828, inside a sheet that ends at 864; a seventh row would not fit.
    const Frame frame = InEditor(270, 318 + 94 * row, 452, 80);
    auto& card = AddShape(page, name + "Row", frame, Shape::Flat(Well, 20.0f)).Owner();
    AddLabel(card, "Title", At(0, -19, 412, 24), title, 17.0f, Track).style.alignment = TextAlignment::Left;
    Text& value = AddLabel(card, name, At(0, 13, 412, 34), "", 26.0f);
    value.style.alignment = TextAlignment::Left;
    return value;
}

void AddAxis(SceneObject& tray, CameraSettings& settings, int index, const std::string& name) {
    // Index 0, 1 and 2 land at -160, 0 and 160 from the tray's middle, with 10 between cards 150
    // wide.
    const Frame frame = At(160.0f * static_cast<float>(index - 1), 42, 150, 112);
    auto& card = AddShape(tray, "Offset" + name, frame, Shape::Flat(Well, 20.0f)).Owner();
    AddLabel(card, "Axis", At(-52, -32, 28, 32), name, 22.0f, Track);
    // The buttons below pass `index` on, and it is this entry's place in `offsets` only if the
    // axes are added in the order 0, 1, 2.
    settings.offsets.push_back({name, AddLabel(card, "Value", At(14, -32, 100, 32), "", 24.0f)});
    AddTextButton(card, "Minus", At(-35, 18, 62, 50), Violet, "\u2212", 32.0f)
        .onClick.Add(settings, [&settings, index] { settings.OnOffsetDecrease(index); });
    AddTextButton(card, "Plus", At(35, 18, 62, 50), Violet, "+", 32.0f)
        .onClick.Add(settings, [&settings, index] { settings.OnOffsetIncrease(index); });
}

}  // namespace

Frame InEditor(float x, float y, float width, float height) {
    return OnScreen(Edge::Middle, x, y, width, height);
}

void AddEditorSheet(SceneObject& page, float width, float bottom) {
    constexpr float Top = 132.0f;
    // The frame is placed by its centre: with `bottom` at 864 the sheet is 732 high around 498,
    // with 272 it is 140 high around 202.
    AddSheet(page, "Sheet", InEditor(270, (Top + bottom) / 2, width, bottom - Top), "DEVELOPER");
}

SceneObject& BuildLevelsPage(SceneObject& home, EditorPanel& panel) {
    auto& page = AddDimmedPage(home, "LevelsPage");
    AddLabel(page, "Advice", InEditor(270, 728, 440, 30), "Loading replaces the level in play.", 19.0f,
             GreyedInk);
    AddTextButton(page, "LoadLevel", InEditor(270, 800, 260, 68), Green, "LOAD")
        .onClick.Add(panel, &EditorPanel::LoadLevelButtonTapped);
    panel.gameSettings = page.Add<Editors::EditorGameSettings>();
    panel.gameSettings->levelsDropdown = AddDropdown(page, "LevelDropdown", InEditor(270, 330, 400, 68));
    return page;
}

SceneObject& BuildProfilerPage(SceneObject& home) {
    auto& page = AddDimmedPage(home, "ProfilerPage");
    auto& profiler = page.Add<Editors::EditorProfiler>();
    profiler.deviceModelText = AddFact(page, 0, "DeviceModel", "Device model");
    profiler.deviceTypeText = AddFact(page, 1, "DeviceType", "Device type");
    profiler.deviceNameText = AddFact(page, 2, "DeviceName", "Device name");
    profiler.graphicsMemorySizeText = AddFact(page, 3, "GraphicsMemory", "Graphics memory, MB");
    profiler.currentSceneText = AddFact(page, 4, "CurrentScene", "Scene");
    profiler.fpsText = AddFact(page, 5, "FrameRate", "Frames a second, since the start");
    return page;
}

SceneObject& BuildLogPage(SceneObject& home) {
    auto& page = AddDimmedPage(home, "LogPage");
    page.Add<Editors::DebugWindow>().debugManager =
        AddLogConsole(page, "LogConsole", InEditor(270, 554, 464, 568));
    return page;
}

// Its controls keep to a strip above and a tray below, and nothing dims the scene between them.
SceneObject& BuildCameraPage(SceneObject& home, const PlayManagers& managers) {
    auto& page = AddWidget(home, "CameraPage");
    // A bare Selectable, given no picture, takes the place of the dimming backdrop of the other
    // pages.
    AddWidget(page, "CameraPageBackdrop").Add<Selectable>();
    AddEditorSheet(page, PageWidth, 272.0f);

    auto& settings = page.Add<CameraSettings>();
    settings.rateOfChange = 0.5f;
    settings.smootherSpeed = 8.0f;

    auto& tray =
        AddShape(page, "CameraTray", OnScreen(Edge::Bottom, 270, 832, PageWidth, 228), PaperShape).Owner();
    settings.activeCameraText = AddLabel(tray, "ActiveCamera", At(0, -92, 440, 26), "Pick a camera", 19.0f);
    // `camera` is copied into the handler because the parameter is gone by the time of a click;
    // `settings` is a component of the page, so a reference does.
    const auto addChoice = [&](const std::string& name, float x, Ref<VirtualCamera> camera) {
        AddTextButton(tray, "Pick" + name, At(x, -50, 150, 48), Violet, name, 21.0f)
            .onClick.Add(settings, [&settings, camera] { settings.SetVirtualCamera(*camera); });
    };
    // The camera references are copied now, so they must have been filled in before this page is
    // built.
    addChoice("Follower", -160.0f, managers.followerCamera);
    addChoice("Liquid", 0.0f, managers.liquidCamera);
    AddTextButton(tray, "SaveOffset", At(160, -50, 150, 48), Green, "SAVE", 21.0f)
        .onClick.Add(settings, &CameraSettings::SaveActiveCameraOffset);
    AddAxis(tray, settings, 0, "X");
    AddAxis(tray, settings, 1, "Y");
    AddAxis(tray, settings, 2, "Z");
    return page;
}

}  // namespace Content
