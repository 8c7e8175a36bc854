#pragma once

#include <string_view>
#include <vector>

#include "framework/prelude.h"

namespace Platform {
class Renderer;
}

namespace OvridGame::Managers {

/// Makes scenery see-through while it stands in the camera's way.
class Fader : public Component {
public:
    /// The tag of the camera's trigger volume.
    static constexpr std::string_view CameraTag = "FollowerCam";

    /// Container transform's renderers will be used if specified. Default is current renderers.
    Ref<Transform> container;

    /// Collects the renderers to fade, as the start does. Inspector command "Get All Renderers".
    void GetAllRenderers();
    /// False when there are particles or 3D text on the renderer's object or below it.
    static bool CheckRendererComponents(const Renderer& item);

    void SetRendererAlphas(float alpha);
    /// Inspector command "Set opaque".
    void SetRendererAlpha1();
    /// Inspector command "Set Transparent".
    void SetRendererAlpha0();
    /// Fades that are under way go on beside the new one.
    void SetAlpha(float alpha, float duration);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::vector<Ref<Renderer>> _renderers;
};

}  // namespace OvridGame::Managers
