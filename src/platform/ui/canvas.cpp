#include "platform/ui/canvas.h"

#include "platform/application.h"
#include "platform/core/roster.h"

namespace Platform {
namespace {

Vec2 ScreenPixels() {
    return glm::max(Vec2(Application::Current().Surroundings().screenSize), Vec2(1.0f));
}

class LayoutStep : public Service {
public:
    static constexpr FramePhase Phase = FramePhase::Layout;

    void Step() override {
        Services::Get<Roster<Canvas>>().ForEach([](Canvas& canvas) { canvas.FitScreen(); });
    }
};

}  // namespace

float Canvas::PixelsPerUnit() {
    const Vec2 ratio = ScreenPixels() / ReferenceSize;
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::FromPixels(Vec2 pixels) {
    return (pixels - ScreenPixels() * 0.5f) / PixelsPerUnit();
}

Vec2 Canvas::ToPixels(Vec2 canvasPoint) {
    return canvasPoint * PixelsPerUnit() + ScreenPixels() * 0.5f;
}

void Canvas::FitScreen() {
    if (space == Space::Screen) size = ScreenPixels() / PixelsPerUnit();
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
