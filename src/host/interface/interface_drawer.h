#pragma once

#include <variant>
#include <vector>

#include "host/drawing/view.h"
#include "host/interface/atlas_painter.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/world_text.h"

namespace Host {

/// Draws all that is flat, in one call for the scene and one for the screen.
class InterfaceDrawer {
public:
    /// Sprites, texts and canvases that stand in the scene, far to near, behind whatever is in front of them.
    void DrawWorld(const View& view, Platform::Quat cameraRotation);

    /// The screen canvases, over everything.
    void DrawScreen(Platform::Vec2i size);

private:
    struct WorldItem {
        const Platform::Transform* transform;
        float distance;
        bool facesCamera;
        std::variant<const Platform::SpriteRenderer*, const Platform::WorldText*, const Platform::Canvas*>
            what;
    };

    void GatherWorld(const View& view);
    // `adjust` turns the item to the camera, if it asks for that.
    void Paint(const Platform::SpriteRenderer& renderer, const Platform::Mat4& adjust);
    void Paint(const Platform::WorldText& text, const Platform::Mat4& adjust);
    void Paint(const Platform::Canvas& canvas, const Platform::Mat4& adjust);

    AtlasPainter _painter;
    std::vector<WorldItem> _worldItems;
};

}  // namespace Host
