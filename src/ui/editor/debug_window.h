/*
 * Opens the wired log console's window whenever the component is enabled, so `debugManager` must
 * be set by then.
 */
#pragma once

#include "framework/prelude.h"
#include "platform/ui/log_console.h"

namespace Game::Scripts::UI::Editors {

/// The editor's log page.
class DebugWindow : public Component {
public:
    Ref<LogConsole> debugManager;

private:
    void OnEnable() override { debugManager->ShowLogWindow(); }
};

}  // namespace Game::Scripts::UI::Editors
