#pragma once

#include "content/screens/kit/hud_parts.h"
#include "examples/prelude.h"
#include "platform/camera/virtual_camera.h"

namespace Examples {

/// Keeps the camera and the level banner on the runner of whichever level is in play.
class RunDisplay : public Component {
public:
    Ref<VirtualCamera> camera;
    LevelBanner banner;

    void OnLevelLoad();

private:
    void Update() override;
};

}  // namespace Examples
