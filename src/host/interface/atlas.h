#pragma once

#include <vector>

#include "host/gl/gl.h"
#include "host/interface/bitmap.h"

namespace Host {

/// A bitmap's place in the atlas, in texels.
struct AtlasRegion {
    Platform::Vec2i corner;
    Platform::Vec2i size;
};

/// The one texture that the interface is drawn from, packed in shelves. Nothing is taken out of it: when
/// it is full, its user clears it and adds again what is still needed.
class Atlas {
public:
    Atlas();

    /// With no room left, gives an empty region and is full from then on.
    AtlasRegion Add(const Bitmap& bitmap);
    bool IsFull() const { return _isFull; }

    void Clear();
    /// Clears it and doubles its side; false when it is as large as it gets.
    bool Grow();

    int Side() const { return _side; }
    void Bind() const { glBindTexture(GL_TEXTURE_2D, _texture.Id()); }

private:
    struct Shelf {
        int bottom;
        int height;
        int used;
    };

    void Allocate(int side);
    Shelf* ShelfFor(Platform::Vec2i size);

    Gl::Texture _texture;
    int _side = 0;
    std::vector<Shelf> _shelves;
    bool _isFull = false;
};

}  // namespace Host
