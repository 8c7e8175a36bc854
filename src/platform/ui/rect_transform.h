#pragma once

#include "platform/scene/scene_object.h"

namespace Platform {

/// The part of its parent's rectangle that a widget keeps to, from (0, 0) at the bottom left to (1, 1).
/// Where `min` and `max` differ, the widget grows with its parent.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static Anchors At(Vec2 point) { return {point, point}; }
    static Anchors Stretch() { return {Vec2(0.0f), Vec2(1.0f)}; }
};

/// Makes an object a widget: a rectangle centred on its transform, x to the right and y up. Build it
/// at its offset from its anchors; from then on it moves and scales by its transform like anything else.
class RectTransform : public Component {
public:
    Anchors anchors;
    Vec2 size;              ///< Added to what the anchors span.
    bool isDipped = false;  ///< Drawn a little smaller and lower, with all below it.

    /// The size as laid out. Good once the widget has been active.
    Vec2 Extent() const { return _extent; }

    /// Lays out this widget and those below it again. Call it after changing `anchors` or `size`.
    void Layout();

    /// A point of the canvas, from this widget's centre.
    Vec2 ToLocal(Vec2 canvasPoint) const;
    bool Contains(Vec2 canvasPoint) const;

private:
    void OnEnable() override;
    void Fit();

    Vec2 _extent;
    Vec2 _anchorPoint;  ///< The share of the local position that the anchors have given so far.
};

}  // namespace Platform
