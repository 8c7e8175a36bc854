#pragma once

#include <optional>

#include "host/interface/picture_cache.h"
#include "host/interface/quad_batch.h"
#include "host/interface/text_layout.h"
#include "platform/ui/painter.h"

namespace Host {

/// Paints everything as quads of the atlas, in one draw call.
class AtlasPainter final : public Platform::Painter {
public:
    struct Projection {
        Platform::Mat4 worldToClip;
        float density = 1.0f;  ///< Pixels to one unit of what is painted.
        /// The screen's size, when pictures are to land exactly on its pixels.
        std::optional<Platform::Vec2> pixelGrid;
    };

    /// Runs `paint`, which calls the methods below, and draws the result. It runs again if the atlas
    /// fills up on the way.
    template <class Paint>
    void Render(Paint&& paint) {
        glActiveTexture(GL_TEXTURE0);
        ++_rendersSinceClear;
        int attempt = 0;
        do {
            _batch.Clear();
            paint();
        } while (MakeRoom(attempt++));
        _batch.Draw(_pictures.GetAtlas());
    }

    void SetProjection(const Projection& projection) { _projection = projection; }

    void DrawShape(const Platform::PaintArea& area, const Platform::Shape& shape) override;
    void DrawTexture(const Platform::PaintArea& area, const Platform::Texture& texture,
                     Platform::SpriteLook look) override;
    void DrawText(const Platform::PaintArea& area, std::string_view text,
                  const Platform::TextStyle& style) override;

private:
    /// Where quads go: in pixels from some point of a paint area.
    struct Pen {
        Platform::Mat4 toClip;
        Platform::Color32 tint;
        Platform::Vec2 limit;  ///< Nothing shows to the right of it or above it.
    };

    bool MakeRoom(int attempt);
    Pen PenAt(const Platform::PaintArea& area, Platform::Vec2 origin, Platform::Vec2 pixelsPerUnit) const;
    /// At the area's corner, with `size` pixels spanning it.
    Pen PenFor(const Platform::PaintArea& area, Platform::Vec2i size) const;
    Platform::Vec2i PixelSize(const Platform::PaintArea& area, float largestSide) const;
    void AddQuad(const Pen& pen, const Box& box, Box texels);
    void AddStamp(const Pen& pen, const PictureCache::Stamp& stamp, Platform::Vec2 position);

    PictureCache _pictures;
    TextLayout _layout;
    QuadBatch _batch;
    Projection _projection;
    std::int64_t _rendersSinceClear = 0;
};

}  // namespace Host
