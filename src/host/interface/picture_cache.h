#pragma once

#include <string_view>
#include <unordered_map>

#include "host/interface/atlas.h"
#include "host/interface/shape_raster.h"
#include "host/interface/typeface.h"
#include "platform/graphics/texture.h"
#include "platform/ui/painter.h"

namespace Host {

/// Turns shapes, drawings and letters into pixels when they are first shown at a size, and keeps them in
/// the atlas.
class PictureCache {
public:
    /// A region and where it goes, in pixels from the point that it is placed by.
    struct Stamp {
        AtlasRegion region;
        Platform::Vec2i corner;
    };

    const Atlas& GetAtlas() const { return _atlas; }
    Typeface& GetTypeface() { return _typeface; }

    AtlasRegion ShapeOf(const Platform::Shape& shape, float density, const ShapeRaster& raster);
    /// Fitted into a box of `size` pixels, and placed by the box's corner.
    Stamp DrawingOf(const Platform::Texture& texture, Platform::Vec2i size, Platform::SpriteLook look);
    /// Placed by the pen.
    Stamp GlyphOf(char32_t character, int size, int outline);

    /// Forgets every picture. Regions handed out before are no longer good.
    void Clear();
    /// The same, with a larger atlas; false when it cannot be larger.
    bool Grow();

private:
    // Keys are hashed and compared as bytes, so they have no padding.
    struct ShapeKey {
        Platform::Shape shape;
        float density;
        Platform::Vec2 size;
    };
    struct DrawingKey {
        const Platform::Texture* texture;
        Platform::Vec2i size;
        std::int64_t look;
    };
    struct GlyphKey {
        char32_t character;
        int size;
        int outline;
    };
    struct AsBytes {
        template <class Key>
        std::size_t operator()(const Key& key) const {
            return std::hash<std::string_view>()(Of(key));
        }
        template <class Key>
        bool operator()(const Key& a, const Key& b) const {
            return Of(a) == Of(b);
        }
        template <class Key>
        static std::string_view Of(const Key& key) {
            return {reinterpret_cast<const char*>(&key), sizeof(Key)};
        }
    };
    template <class Key, class Value>
    using Table = std::unordered_map<Key, Value, AsBytes, AsBytes>;

    struct Drawing {
        Platform::Ref<const Platform::Texture> source;  ///< Tells it from a later texture at its address.
        Stamp stamp;
    };

    Atlas _atlas;
    Typeface _typeface;
    Table<ShapeKey, AtlasRegion> _shapes;
    Table<DrawingKey, Drawing> _drawings;
    Table<GlyphKey, Stamp> _glyphs;
};

}  // namespace Host
