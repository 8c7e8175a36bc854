#pragma once

#include "platform/ui/rect_transform.h"

namespace Platform {

/// The root of a tree of widgets. Widgets show only under a canvas, in hierarchy order.
///
/// A screen canvas stays at the world's origin, which is the middle of the screen, and one world unit is
/// one unit of its layout. It is scaled so that `ReferenceSize` just fits the screen, and grows along
/// the other axis to fill it. A world canvas stands in the scene with the `size` it is given, is read
/// from its -z side, and takes no pointer events.
class Canvas : public RectTransform {
public:
    enum class Space { Screen, World };

    static inline const Vec2 ReferenceSize{540.0f, 960.0f};

    Space space = Space::Screen;
    bool facesCamera = false;  ///< For a world canvas: drawn square to the camera, whatever its rotation.

    // The same for every screen canvas. Pixels count from the bottom left.
    static float PixelsPerUnit();
    static Vec2 FromPixels(Vec2 pixels);
    static Vec2 ToPixels(Vec2 canvasPoint);

    /// Follows a change of the screen's size.
    void FitScreen();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
