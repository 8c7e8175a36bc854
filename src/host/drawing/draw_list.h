#pragma once

#include <array>
#include <compare>
#include <span>
#include <vector>

#include "host/drawing/view.h"
#include "platform/graphics/mesh_renderer.h"

namespace Host {

/// The passes of a frame, in order.
enum class Pass { Opaque, Liquid, Underlay, FarGlass, BlendedLiquid, Blended };

/// What surfaces must have in common to be drawn in one call.
struct SurfaceStyle {
    Pass pass;
    Platform::Shader shader;
    const Platform::Mesh* mesh;
    float gloss;
    float glassOpacity;
    float stripes;
    std::array<float, 4> stripeColor;

    auto operator<=>(const SurfaceStyle&) const = default;  // NOLINT(modernize-use-nullptr)
};

/// What each surface of one call has for itself, laid out as the vertex shader reads it.
struct SurfaceInstance {
    std::array<Platform::Vec4, 3> placementRows;
    Platform::Color color;
    float panner;
};

/// One material of one renderer in view.
struct Surface {
    SurfaceStyle style;
    SurfaceInstance instance;
    const Platform::MeshRenderer* renderer;
    const Platform::Material* material;
    float depth;
};

/// Works out what to draw and in which order: solid things from near to far with equal ones together,
/// then see-through things from far to near.
class DrawList {
public:
    using Batch = std::span<const Surface>;

    /// The batches are good until the scene changes.
    void Gather(const View& view);

    std::span<const Batch> Batches() const { return _batches; }

private:
    void Add(const Platform::MeshRenderer& renderer, const Platform::Material& material, float depth,
             float reach);
    void Sort();

    std::vector<Surface> _surfaces;
    std::vector<Batch> _batches;
};

}  // namespace Host
