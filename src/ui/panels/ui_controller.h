#pragma once

#include "framework/prelude.h"

namespace Game::Scripts::UI {

/// Writes the level's number on the game panel.
class UIController : public Component {
public:
    void OnLevelLoad();
    void UpdateLevelIndex(int displayingLevelIndex);
};

}  // namespace Game::Scripts::UI
