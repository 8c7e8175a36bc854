#pragma once

#include "content/screens/kit/widget_kit.h"
#include "ui/editor/editor_panel.h"

// The pages behind the developer editor's keypad. Each fills the screen and leaves room for the tabs.
namespace Content {

struct PlayManagers;

/// A place of the layout; the editor keeps to the middle of a taller screen.
Frame InEditor(float x, float y, float width, float height);
/// The editor's titled sheet, down to `bottom` of the layout.
void AddEditorSheet(SceneObject& page, float width, float bottom);

/// Also gives `panel` its `gameSettings`.
SceneObject& BuildLevelsPage(SceneObject& home, Game::Scripts::UI::EditorPanel& panel);
SceneObject& BuildProfilerPage(SceneObject& home);
SceneObject& BuildLogPage(SceneObject& home);
SceneObject& BuildCameraPage(SceneObject& home, const PlayManagers& managers);

}  // namespace Content
