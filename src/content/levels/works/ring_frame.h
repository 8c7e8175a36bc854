#pragma once

#include "content/levels/works/mix_materials.h"

namespace Content {

/// What turns with the ring: its hoop and spokes, and the marbled hub in its cup.
void BuildRingFrame(SceneObject& ring, const MixMaterials& mix);

/// The cross pipe and the shaft that the ring hangs from.
void BuildGantry(SceneObject& parent);

}  // namespace Content
