#pragma once

#include "framework/prelude.h"

namespace Game::Scripts::UI {

/// Asks for the play scene as soon as it starts.
class Splash : public Component {
public:
    int sceneToLoad = 0;  ///< A build index.

    /// Does nothing: the play scene loads all that it needs.
    void PreLoads() {}

private:
    void OnStart() override;
};

}  // namespace Game::Scripts::UI
