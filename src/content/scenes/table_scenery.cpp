/*
 * Lays the wooden table top, a flat plane just below its parent's origin.
 */
#include "content/scenes/table_scenery.h"

#include "content/models/model.h"

namespace Content {

void BuildTableScenery(SceneObject& parent) {
    AddModel(parent, "Top", Plane({32.0f, 20.0f}), Palette::Wood, {.position = {0.0f, -0.08f, -5.3f}});
}

}  // namespace Content
