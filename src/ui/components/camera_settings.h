#pragma once

#include <string>
#include <vector>

#include "framework/prelude.h"
#include "platform/camera/virtual_camera.h"
#include "platform/ui/text.h"

namespace Game::Scripts::UI::Components {

/// One axis row of the camera page.
struct Offset {
    std::string offsetName;
    Ref<Text> text;
    float offset = 0.0f;
};

/// The editor's camera page: nudges the follow offset of a virtual camera, which glides after it.
class CameraSettings : public Component {
public:
    float rateOfChange = 0.0f;   ///< The step of one tap.
    float smootherSpeed = 0.0f;  ///< Share of the remaining way per second.
    Ref<Text> activeCameraText;
    std::vector<Offset> offsets;  ///< x, y, z.
    Vec3 offset;                  ///< Where the camera glides to.

    /// The camera needs a `FollowStage`.
    void SetVirtualCamera(VirtualCamera& virtualCamera);

    /// From `offset` to the rows.
    void SetOffsets();
    /// From the rows to `offset`.
    void UpdateOffset();

    void OnOffsetIncrease(int index) { Nudge(index, rateOfChange); }
    void OnOffsetDecrease(int index) { Nudge(index, -rateOfChange); }

    /// Stores `offset` under the camera's name, for a developer to copy: the game never reads it back.
    void SaveActiveCameraOffset();

    /// On real time, since the editor pauses the game.
    void SmoothTransition();

private:
    void Update() override { SmoothTransition(); }
    void Nudge(int index, float change);

    Ref<VirtualCamera> _currentVirtualCamera;
    Ref<FollowStage> _currentTranspose;
};

}  // namespace Game::Scripts::UI::Components
