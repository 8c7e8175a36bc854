#pragma once

#include "framework/prelude.h"
#include "ui/editor/editor_panel.h"

namespace Content {

struct PlayManagers;

/// The developer editor with its keypad and four pages, hidden, as the last child of `canvas`.
Game::Scripts::UI::EditorPanel& BuildEditorScreen(SceneObject& canvas, const PlayManagers& managers);

}  // namespace Content
