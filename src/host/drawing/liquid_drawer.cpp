/*
 * Draws a paint surface from four textures: the marbled pattern, its flow, the tones of its paints
 * and how far they cover. Containers with a pool have their own set, uploaded again only when the
 * pool's version changes; surfaces without a pool share one still set. A draw binds the set first,
 * because the uploads write to whatever is bound to a texture unit, then sets the uniforms of the
 * open or the mould program and draws the mesh that the caller has bound.
 */
#include "host/drawing/liquid_drawer.h"

#include <string>

#include "host/drawing/liquid_shaders.h"
#include "platform/fluid/paint_pool.h"
#include "platform/fluid/paint_surface.h"
#include "platform/fluid/paint_tones.h"
#include "platform/graphics/lighting.h"
#include "platform/scene/scene_object.h"

namespace Host {
namespace {

using namespace Platform;

// The samplers are set to these numbers in `ProgramFor`, and the array in `Copy::Bind` is indexed
// by them, so its order must follow this one.
enum Unit : int { PatternUnit, FlowUnit, PaletteUnit, CoverUnit };

/// The largest drift that the flow texture holds, in the flow's cells.
constexpr float DriftRange = 4.0f;
// Half the difference between the two neighbours of a cell is the slope per cell. Differences
// beyond 2 either way are cut off by `SignedByte`.
constexpr float RippleHeight = 0.5f;

// Leaves the texture bound to its unit, ready for `Upload`. The storage is immutable: its contents
// can be replaced later, but not its size or format.
void Allocate(Unit unit, const Gl::Texture& texture, GLenum format, Vec2i size) {
    glActiveTexture(GL_TEXTURE0 + unit);
    Gl::BindSmooth(texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
}

// Writes into the texture that is bound to the unit at the time, so the right `Copy` must be bound
// first. `column` moves the target to the right, which the palette uses to replace a single paint.
void Upload(Unit unit, Vec2i size, const void* texels, GLenum format = GL_RGBA, int column = 0) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glTexSubImage2D(GL_TEXTURE_2D, 0, column, 0, size.x, size.y, format, GL_UNSIGNED_BYTE, texels);
}

/// From -1..1, with 0 exactly at 128.
std::uint8_t SignedByte(float value) {
    // The cast cuts off the fraction: 0 gives 128.5 and so 128, -1 gives 1, and 1 gives 256,
    // clamped to 255. The shader subtracts 128/255, so rest is exactly 0 and still paint does not
    // creep.
    return static_cast<std::uint8_t>(std::clamp(value * 127.5f + 128.5f, 0.0f, 255.0f));
}

// Fills the paint's column from dark in row 0 to light in row 2. The shader reads it at 0.5 +
// shade / 3, so a shade of -1, 0 or 1 hits the centre of a row and values between are blended.
void UploadTones(int paint, const PaintTones& tones) {
    const Color32 column[] = {Color32::From(tones.dark), Color32::From(tones.own),
                              Color32::From(tones.light)};
    Upload(PaletteUnit, {1, 3}, column, GL_RGBA, paint);
}

void UploadPattern(const Marbling& pattern) {
    Upload(PatternUnit, Vec2i(Marbling::Side), pattern.Cells().data());
    // The base paint's column is skipped: it belongs to the material, and `Draw` fills it.
    for (int paint = Marbling::BasePaint + 1; paint < std::ssize(pattern.Palette()); ++paint) {
        UploadTones(paint, PaintTones::Of(pattern.Palette()[paint]));
    }
}

/// Still and dry for none.
void UploadFlow(const FlowField* flow) {
    constexpr int Side = FlowField::Side;
    std::array<Color32, FlowField::Cells> moving;
    moving.fill({SignedByte(0.0f), SignedByte(0.0f), SignedByte(0.0f), SignedByte(0.0f)});
    std::array<std::uint8_t, FlowField::Cells> cover{};
    // The first and last rows keep their resting values, because the slope reads a row above and a
    // row below. Without a flow the loop does not run at all, and the resting values go up as they
    // are.
    for (int i = Side; flow && i < FlowField::Cells - Side; ++i) {
        const auto& height = flow->Ripples();
        // A drift of 2 cells becomes 0.5 and is stored as 192; the shader turns that back into
        // about 0.5 and multiplies by `driftRange`, which gives 2 cells again. Drifts beyond
        // `DriftRange` are clamped.
        moving[i] = {SignedByte(flow->DriftX()[i] / DriftRange), SignedByte(flow->DriftY()[i] / DriftRange),
                     SignedByte((height[i + 1] - height[i - 1]) * RippleHeight),
                     SignedByte((height[i + Side] - height[i - Side]) * RippleHeight)};
        // The mould's shader puts the edge of the paint at half cover.
        cover[i] = static_cast<std::uint8_t>(Clamp01(flow->Cover()[i]) * 255.0f);
    }
    Upload(FlowUnit, Vec2i(Side), moving.data());
    Upload(CoverUnit, Vec2i(Side), cover.data(), GL_RED);
}

/// A material without the three liquid colours uses its main colour for each.
PaintTones BaseTones(const Material& material) {
    const auto tonesOf = [&](std::string_view name) {
        return PaintTones::Of(material.GetColor(name, material.MainColor()));
    };
    // Each colour gets a full set of tones, of which one is kept: the dark of the tint, the
    // liquid's own and the light of the foam.
    return {tonesOf(LiquidProperty::Tint).dark, tonesOf(LiquidProperty::Liquid).own,
            tonesOf(LiquidProperty::Foam).light};
}

}  // namespace

// Allocation comes first, since the uploads need storage and rely on the textures still being
// bound. The base paint's column stays unwritten here.
LiquidDrawer::Copy::Copy() {
    Allocate(PatternUnit, pattern, GL_RGBA8, Vec2i(Marbling::Side));
    Allocate(FlowUnit, flow, GL_RGBA8, Vec2i(FlowField::Side));
    Allocate(PaletteUnit, palette, GL_RGBA8, {Marbling::PaletteSize, 3});
    Allocate(CoverUnit, cover, GL_R8, Vec2i(FlowField::Side));
    UploadPattern(Marbling::Stirred());
    UploadFlow(nullptr);
}

void LiquidDrawer::Copy::Bind() const {
    const GLuint textures[] = {pattern.Id(), flow.Id(), palette.Id(), cover.Id()};
    for (const Unit unit : {PatternUnit, FlowUnit, PaletteUnit, CoverUnit}) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, textures[unit]);
    }
}

// `BindPaint` has to precede `UploadTones`, which writes into the palette just bound. The base
// tones go up at each draw of an open surface, because surfaces with different materials may share
// the still copy.
void LiquidDrawer::Draw(const View& view, const MeshRenderer& renderer, const Material& material) {
    const bool isMould = material.GetFloat(LiquidProperty::IsMould) != 0.0f;
    BindPaint(renderer.Owner().Get<FluidContainer>());
    if (!isMould) UploadTones(Marbling::BasePaint, BaseTones(material));
    glActiveTexture(GL_TEXTURE0);

    const Transform& transform = renderer.GetTransform();
    // Normals and ripple slopes stay in the container's own space, so the directions are turned
    // into it instead. Only the rotation is undone, and one direction to the eye, taken from the
    // object's position, serves the whole surface.
    const Quat toLocal = glm::inverse(transform.Rotation());
    const Vec3 towardsEye = toLocal * Normalized(view.eye - transform.Position());
    const Vec3 towardsSun = toLocal * Normalized(Services::Get<Lighting>().towardsSun);

    const Gl::Program& program = ProgramFor(isMould);
    program.Use();
    program.Set("viewProjection", view.viewProjection);
    program.Set("placement", transform.LocalToWorld());
    program.Set("towardsEye", towardsEye);
    program.Set("towardsSun", towardsSun);
    program.Set("halfway", Normalized(towardsEye + towardsSun));
    program.Set("edgeColor", material.MainColor());
    Gl::DrawTriangles(renderer.DrawnMesh()->Triangles().size());
}

void LiquidDrawer::BindPaint(Ref<FluidContainer> container) {
    // Frees the textures of containers that are gone.
    std::erase_if(_copies, [](const Copy& copy) { return !copy.source; });
    const PaintPool* pool = container ? container->Pool() : nullptr;
    // One copy, made when first needed, serves all surfaces that have no container or whose
    // container has no pool.
    if (!pool) {
        (_still ? *_still : _still.emplace()).Bind();
        return;
    }

    const auto found = std::ranges::find(_copies, container, &Copy::source);
    Copy& copy = found != _copies.end() ? *found : _copies.emplace_back();
    copy.source = container;
    copy.Bind();
    // Stores the pool's version and compares the one before it. A copy at 3 with a pool at 5 keeps
    // 5 and uploads; the next draw finds 5 and returns. A new copy starts at 0, so a pool still at
    // version 0 uploads nothing and shows the still paint.
    if (std::exchange(copy.version, pool->Version()) == pool->Version()) return;
    UploadPattern(pool->Pattern());
    UploadFlow(&pool->Flow());
}

// Compiles each of the two programs on first use. Sampler units and the drift range are kept by
// the program, so they are set just once, and the program must be in use for that.
const Gl::Program& LiquidDrawer::ProgramFor(bool isMould) {
    auto& program = isMould ? _mould : _open;
    if (program) return *program;

    const std::string_view body = isMould ? LiquidShaders::Mould : LiquidShaders::Open;
    program.emplace(LiquidShaders::Vertex, std::string(LiquidShaders::Paint).append(body));
    program->Use();
    program->Set("pattern", PatternUnit);
    program->Set("flow", FlowUnit);
    program->Set("palette", PaletteUnit);
    program->Set("cover", CoverUnit);
    // Turns a full drift of `DriftRange` cells into a share of the texture's width, the unit of
    // `uv`.
    program->Set("driftRange", DriftRange / FlowField::Side);
    return *program;
}

}  // namespace Host
