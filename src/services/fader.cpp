/*
 * Collects the renderers at the start, then tweens the alpha of their materials when the camera's
 * trigger volume enters or leaves. Renderers with particles or world text are left out.
 */
#include "services/fader.h"

#include "platform/graphics/particle_system.h"
#include "platform/graphics/renderer.h"
#include "platform/physics/collider.h"
#include "platform/tween/tweens.h"
#include "platform/ui/world_text.h"

namespace OvridGame::Managers {

void Fader::OnStart() {
    GetAllRenderers();
}

void Fader::GetAllRenderers() {
    // A container replaces this object as the root of the search; it does not add to it.
    const SceneObject& root = container ? container->Owner() : Owner();
    _renderers = root.GetAllInChildren<Renderer>();
    std::erase_if(_renderers, [](const Ref<Renderer>& item) { return !CheckRendererComponents(*item); });
}

bool Fader::CheckRendererComponents(const Renderer& item) {
    return !item.Owner().GetInChildren<ParticleSystem>() && !item.Owner().GetInChildren<WorldText>();
}

void Fader::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag == CameraTag) SetRendererAlphas(0.1f);
}

void Fader::OnTriggerExit(Collider& other) {
    if (other.Owner().tag == CameraTag) SetRendererAlphas(1.0f);
}

void Fader::SetRendererAlphas(float alpha) {
    SetAlpha(alpha, 0.7f);
}

void Fader::SetRendererAlpha1() {
    SetAlpha(1.0f, 1.0f);
}

void Fader::SetRendererAlpha0() {
    SetAlpha(0.2f, 1.0f);
}

// Works on the list last collected, so renderers added since then keep their alpha until
// `GetAllRenderers` runs again.
void Fader::SetAlpha(float alpha, float duration) {
    for (const Ref<Renderer>& renderer : _renderers) {
        // A renderer may have been destroyed since it was collected.
        if (!renderer) continue;
        for (const auto& material : renderer->OwnMaterials()) Tweens::Fade(*material, alpha, duration);
    }
}

}  // namespace OvridGame::Managers
