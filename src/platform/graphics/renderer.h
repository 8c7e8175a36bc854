#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/graphics/material.h"
#include "platform/scene/component.h"

namespace Platform {

/// Shows its object while it is enabled. Its materials are shared until it is asked for its own.
class Renderer : public Component {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    /// The materials in use, which other renderers may be using too.
    const Materials& SharedMaterials() const { return _materials; }
    void SetMaterials(Materials materials);
    void SetMaterial(std::shared_ptr<Material> material) { SetMaterials({std::move(material)}); }

    /// Copies for this renderer alone, made on the first call and used from then on.
    const Materials& OwnMaterials();
    /// The first of them. Throws when there is none.
    Material& OwnMaterial();

    /// Values that hold over the materials' for this renderer. A new block replaces all earlier ones.
    const PropertyBlock& GetPropertyBlock() const { return _block; }
    void SetPropertyBlock(PropertyBlock block) { _block = std::move(block); }

protected:
    Renderer() = default;

private:
    Materials _materials;
    PropertyBlock _block;
    bool _areOwn = false;
};

}  // namespace Platform
