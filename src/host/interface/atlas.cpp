/*
 * Packs bitmaps into one square texture, left to right on shelves that are stacked from the
 * bottom. Add finds or opens a shelf, uploads the pixels there and returns their place. Clear only
 * forgets the shelves, and Grow also replaces the texture's storage, so regions handed out before
 * either must no longer be used.
 */
#include "host/interface/atlas.h"

namespace Host {

using namespace Platform;

namespace {

constexpr int FirstSide = 1024;
constexpr int LargestSide = 4096;

}  // namespace

Atlas::Atlas() {
    Allocate(FirstSide);
}

AtlasRegion Atlas::Add(const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) return {};
    Shelf* shelf = ShelfFor(bitmap.size);
    if (!shelf) {
        _isFull = true;
        return {};
    }

    // The bitmap starts where the shelf was used up to, and the exchange moves that mark past it.
    const Vec2i corner{std::exchange(shelf->used, shelf->used + bitmap.size.x), shelf->bottom};
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return {corner, bitmap.size};
}

void Atlas::Clear() {
    _shelves.clear();
    _isFull = false;
}

bool Atlas::Grow() {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (_side >= std::min(limit, LargestSide)) return false;
    Allocate(_side * 2);
    return true;
}

void Atlas::Allocate(int side) {
    _side = side;
    Gl::BindSmooth(_texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    Clear();
}

Atlas::Shelf* Atlas::ShelfFor(Vec2i size) {
    // Heights are rounded up, so that bitmaps of nearly the same height share a shelf.
    const int step = size.y < 64 ? 8 : 32;
    // A height of 19 becomes 24, in steps of 8; a height of 70 becomes 96, in steps of 32.
    const int height = (size.y + step - 1) / step * step;
    for (Shelf& shelf : _shelves) {
        if (shelf.height == height && shelf.used + size.x <= _side) return &shelf;
    }
    const int top = _shelves.empty() ? 0 : _shelves.back().bottom + _shelves.back().height;
    if (size.x > _side || top + height > _side) return nullptr;
    // The pointer holds only until another shelf is added, which may move them all.
    return &_shelves.emplace_back(Shelf{top, height, 0});
}

}  // namespace Host
