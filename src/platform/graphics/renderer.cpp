#include "platform/graphics/renderer.h"

namespace Platform {

void Renderer::SetMaterials(Materials materials) {
    // Handed its own list back, it must not copy again: references to those copies would die.
    _areOwn = _areOwn && materials == _materials;
    _materials = std::move(materials);
}

const Renderer::Materials& Renderer::OwnMaterials() {
    if (!std::exchange(_areOwn, true)) {
        for (auto& material : _materials) material = std::make_shared<Material>(*material);
    }
    return _materials;
}

Material& Renderer::OwnMaterial() {
    if (_materials.empty()) ThrowMissingObject();
    return *OwnMaterials().front();
}

}  // namespace Platform
