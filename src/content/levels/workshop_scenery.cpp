#include "content/levels/scenery.h"
#include "content/models/model.h"

namespace Content {

void BuildWorkshopScenery(SceneObject& parent) {
    AddModel(parent, "Floor", Plane({32.0f, 20.0f}), Palette::Wood, {.position = {0.0f, -0.75f, -6.6f}});
}

}  // namespace Content
