#pragma once

#include <string>
#include <vector>

#include "framework/prelude.h"

namespace Game::Scripts::UI::Editors {

struct Page {
    std::string viewName;
    Ref<SceneObject> view;
};

/// Shows one of the editor's pages, the first each time it appears. The game is paused while it shows.
class EditorHome : public Component {
public:
    std::vector<Page> views;
    Ref<SceneObject> activeView;

    void UpdatePage();
    /// Throws for an index that has no page.
    void OnPageChange(int index);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game::Scripts::UI::Editors
