/*
 * Scales screen canvases to the screen, converts between pixels and canvas units, and lays a
 * canvas out again when its size has changed. Enabled canvases are checked once a frame, and also
 * at once when enabled.
 */
#include "platform/ui/canvas.h"

#include "platform/core/roster.h"
#include "platform/device/screen.h"

namespace Platform {
namespace {

class LayoutStep : public Service {
public:
    static constexpr FramePhase Phase = FramePhase::Layout;

    void Step() override {
        Services::Get<Roster<Canvas>>().ForEach([](Canvas& canvas) { canvas.FitScreen(); });
    }
};

}  // namespace

float Canvas::PixelsPerUnit() {
    const Vec2 ratio = ScreenSize() / ReferenceSize;
    // The smaller ratio lets the whole reference fit: 1080 by 2400 pixels give ratios 2 and 2.5,
    // so the scale is 2 and the canvas 540 by 1200 units.
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::FromPixels(Vec2 pixels) {
    // Pixels count from a corner, canvas points from the middle, hence the shift by half a screen
    // before scaling.
    return (pixels - ScreenSize() * 0.5f) / PixelsPerUnit();
}

Vec2 Canvas::ToPixels(Vec2 canvasPoint) {
    return canvasPoint * PixelsPerUnit() + ScreenSize() * 0.5f;
}

void Canvas::FitScreen() {
    if (space == Space::Screen) size = ScreenSize() / PixelsPerUnit();
    if (size != Extent()) Layout();
}

void Canvas::OnEnable() {
    Services::Get<LayoutStep>();
    Services::Get<Roster<Canvas>>().Add(*this);
    FitScreen();
}

void Canvas::OnDisable() {
    Services::Get<Roster<Canvas>>().Remove(*this);
}

}  // namespace Platform
