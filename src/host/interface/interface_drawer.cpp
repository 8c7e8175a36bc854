/*
 * Paints sprites, texts and canvases through one AtlasPainter, which gathers them into a batch for
 * each pass. DrawWorld first lists what stands in front of the camera and sorts it from far to
 * near; DrawScreen goes straight through the screen canvases. Both set a projection before
 * painting, as it decides where things land and how finely they are rasterised. The painting
 * callbacks may run more than once in a pass, so they only read the list and the scene.
 */
#include "host/interface/interface_drawer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/roster.h"
#include "platform/ui/graphic.h"

namespace Host {

using namespace Platform;

namespace {

/// Nearer than this, a thing is not drawn.
constexpr float NearestDistance = 0.5f;

/// The pixels that one of the transform's units takes at that distance, rounded up to one of a few
/// steps: something that moves or grows is then not rasterised anew in every frame.
float DensityOf(const Transform& transform, float distance, const View& view) {
    const Mat4& m = view.viewProjection;
    // The length of the matrix's y row is the vertical zoom; turning the camera does not change
    // it.
    const float zoom = glm::length(Vec3(m[0].y, m[1].y, m[2].y));
    const Vec3 scale = glm::abs(transform.Scale());
    const float exact = std::max(scale.x, scale.y) * zoom / distance * static_cast<float>(view.size.y) * 0.5f;
    // Each step is the square root of 2 times the last. Scale 1, zoom 2, distance 10 and a height
    // of 1000 need exactly 100 pixels, which become 128; anything from 91 to 128 shares that
    // density. The lower bound keeps the logarithm finite for a scale of zero.
    return std::exp2(std::ceil(std::log2(std::max(exact, 0.01f)) * 2.0f) * 0.5f);
}

// Undoes the transform's own rotation and applies the given one, about its position, so that the
// item turns without moving. The result goes to the left of LocalToWorld.
Mat4 TurnedTo(const Transform& transform, Quat rotation) {
    const Vec3 centre = transform.Position();
    const Mat4 turn = glm::mat4_cast(rotation * glm::conjugate(transform.Rotation()));
    return glm::translate(glm::translate(Mat4(), centre) * turn, -centre);
}

}  // namespace

void InterfaceDrawer::DrawWorld(const View& view, Quat cameraRotation) {
    GatherWorld(view);
    glEnable(GL_DEPTH_TEST);
    _painter.Render([&] {
        for (const WorldItem& item : _worldItems) {
            _painter.SetProjection({view.viewProjection, DensityOf(*item.transform, item.distance, view)});
            const Mat4 adjust = item.facesCamera ? TurnedTo(*item.transform, cameraRotation) : Mat4();
            std::visit([&](const auto* what) { Paint(*what, adjust); }, item.what);
        }
    });
}

void InterfaceDrawer::DrawScreen(Vec2i size) {
    const float density = Canvas::PixelsPerUnit();
    // Units count from the middle of the screen: at density 2 and a width of 1600, x = 400 lands
    // on 1, the right edge. Depth is flattened to 0.
    _painter.SetProjection(
        {glm::scale(Mat4(), Vec3(2.0f * density / Vec2(size), 0.0f)), density, Vec2(size)});
    glDisable(GL_DEPTH_TEST);
    _painter.Render([&] {
        Services::Get<Roster<Canvas>>().ForEach([&](const Canvas& canvas) {
            if (canvas.space == Canvas::Space::Screen) Paint(canvas, {});
        });
    });
}

void InterfaceDrawer::GatherWorld(const View& view) {
    _worldItems.clear();
    const auto add = [&](const auto& what, bool facesCamera) {
        const Transform& transform = what.GetTransform();
        // In a perspective projection, w is the distance along the view direction. It is negative
        // behind the camera, so the test below drops those items too, and DensityOf never divides
        // by nearly nothing.
        const float distance = (view.viewProjection * Vec4(transform.Position(), 1.0f)).w;
        if (distance > NearestDistance) _worldItems.push_back({&transform, distance, facesCamera, &what});
    };
    Services::Get<Roster<SpriteRenderer>>().ForEach([&](const SpriteRenderer& each) { add(each, false); });
    Services::Get<Roster<WorldText>>().ForEach([&](const WorldText& each) { add(each, each.facesCamera); });
    Services::Get<Roster<Canvas>>().ForEach([&](const Canvas& each) {
        if (each.space == Canvas::Space::World) add(each, each.facesCamera);
    });
    // Blending needs the farther item drawn first, and the batch keeps this order. Items at equal
    // distances come in no fixed order.
    std::ranges::sort(_worldItems, std::greater(), &WorldItem::distance);
}

void InterfaceDrawer::Paint(const SpriteRenderer& renderer, const Mat4& adjust) {
    if (!renderer.sprite) return;
    _painter.DrawTexture({adjust * renderer.GetTransform().LocalToWorld(), renderer.size, renderer.Tint()},
                         renderer.sprite->texture, SpriteLook::Plain);
}

void InterfaceDrawer::Paint(const WorldText& text, const Mat4& adjust) {
    // The area has no size here. DrawText accepts that, where DrawShape and DrawTexture would
    // paint nothing.
    _painter.DrawText({adjust * text.GetTransform().LocalToWorld(), {}, text.color}, text.GetText(),
                      text.style);
}

void InterfaceDrawer::Paint(const Canvas& canvas, const Mat4& adjust) {
    PaintWidgets(_painter, canvas.Owner(), adjust);
}

}  // namespace Host
