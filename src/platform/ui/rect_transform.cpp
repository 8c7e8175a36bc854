/*
 * Works out a widget's extent and anchor point from its parent's extent, which is why `Layout`
 * fits a widget before going down to its children. Enabling fits the widget alone.
 */
#include "platform/ui/rect_transform.h"

namespace Platform {

void RectTransform::Layout() {
    Fit();
    for (const Transform* child : GetTransform().Children()) {
        // The others are fitted when they are activated.
        if (!child->Owner().IsActiveInHierarchy()) continue;
        if (const auto rect = child->Owner().Get<RectTransform>()) rect->Layout();
    }
}

Vec2 RectTransform::ToLocal(Vec2 canvasPoint) const {
    return Vec2(GetTransform().InverseTransformPoint(Vec3(canvasPoint, 0.0f)));
}

bool RectTransform::Contains(Vec2 canvasPoint) const {
    const Vec3 scale = GetTransform().Scale();
    // A scale of 0 has no inverse to bring the point back with.
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    return glm::all(glm::lessThanEqual(glm::abs(ToLocal(canvasPoint)), _extent * 0.5f));
}

void RectTransform::OnEnable() {
    Fit();
}

void RectTransform::Fit() {
    Transform& transform = GetTransform();
    const auto parent = transform.Parent() ? transform.Parent()->Owner().Get<RectTransform>() : nullptr;
    const Vec2 room = parent ? parent->_extent : Vec2();
    // Stretched across a parent 200 wide, a `size.x` of -20 gives 180.
    _extent = size + (anchors.max - anchors.min) * room;

    const Vec2 anchorPoint = ((anchors.min + anchors.max) * 0.5f - 0.5f) * room;
    if (anchorPoint == _anchorPoint) return;
    // Adds just the change since the last fit, so other moves of the widget survive. In a parent
    // 200 wide, going from centre to right-edge anchors moves it by 100.
    transform.SetLocalPosition(transform.LocalPosition() + Vec3(anchorPoint - _anchorPoint, 0.0f));
    _anchorPoint = anchorPoint;
}

}  // namespace Platform
