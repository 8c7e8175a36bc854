/*
 * Walks the widget tree parent first, so that children are painted over their parents. A dipped
 * widget multiplies its push into the matrix handed down, so nested dips add up. An inactive
 * object ends the walk for its whole branch.
 */
#include "platform/ui/graphic.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/ui/rect_transform.h"

namespace Platform {
namespace {

constexpr float DipScale = 0.95f;
constexpr float DipDepth = 3.0f;

/// What pushes a widget, and all below it, in.
Mat4 Dip(const Transform& widget) {
    const Vec3 centre = widget.Position();
    const Mat4 lowered = glm::translate(Mat4(), centre + Axis::Down * DipDepth);
    // Scaled about the centre: a point 100 to the right of it ends up 95 to the right and 3 lower.
    return glm::translate(glm::scale(lowered, Vec3(DipScale)), -centre);
}

}  // namespace

void PaintWidgets(Painter& painter, SceneObject& root, const Mat4& adjust) {
    if (!root.IsActiveInHierarchy()) return;

    const auto rect = root.Get<RectTransform>();
    const Mat4 ownAdjust = rect && rect->isDipped ? adjust * Dip(root.transform) : adjust;

    const auto graphic = root.Get<Graphic>();
    if (rect && graphic && graphic->IsEnabled() && graphic->color.a > 0.0f) {
        graphic->Paint(painter, {ownAdjust * root.transform.LocalToWorld(), rect->Extent(), graphic->color});
    }
    for (const Transform* child : root.transform.Children()) PaintWidgets(painter, child->Owner(), ownAdjust);
}

}  // namespace Platform
