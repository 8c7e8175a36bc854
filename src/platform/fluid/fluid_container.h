#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace Platform {

class FluidTarget;
class PaintPool;

/// Paint lying in the object's local x-y plane, with local z pointing up out of it. A `FluidSolver` moves
/// it, and a `MeshRenderer` on the same object shows it (see `paint_surface.h`).
///
/// A bucket is turned by -90 degrees about x and keeps `surface` at 1, so that its local z scale is the
/// height of the paint; it sets `hasBasePaint`. A mould starts dry, and sets `outline`.
class FluidContainer : public Component {
public:
    float size = 2.0f;     ///< Side of the square, centred on the origin, that holds the paint.
    float surface = 1.0f;  ///< Local z below which a target is dipped.
    /// Whether a local point is inside. When unset, the circle that fits the square.
    std::function<bool(Vec2)> outline;
    /// Always covered with the material's own colour, into which poured colours slowly dissolve.
    bool hasBasePaint = false;

    FluidContainer();
    ~FluidContainer() override;

    /// A target that is already listed is not listed twice.
    void AddTarget(Ref<FluidTarget> target);
    void RemoveTarget(Ref<FluidTarget> target);
    void RemoveAllTargets();
    std::vector<Ref<FluidTarget>> Targets() const;
    void SetTargets(const std::vector<Ref<FluidTarget>>& targets);

    /// Takes out all that was poured. The targets stay.
    void Clear();

    /// The poured colour at a world point, seen along local z; transparent where there is none.
    Color ColorAt(Vec3 worldPoint) const;
    /// 0 where it is dry, about 1 where it is covered.
    float AmountAt(Vec3 worldPoint) const;
    /// The share of the outline that is covered, 0 to 1.
    float FilledShare() const;

    /// For drawing. Null until the container is first poured into or stirred.
    const PaintPool* Pool() const { return _pool.get(); }

private:
    friend class FluidSolver;

    /// A listed target, and what it is doing here.
    struct Inlet {
        Ref<FluidTarget> target;
        std::optional<Vec2> dip;     ///< Where it is dipped, in the pool's cells.
        Vec2 spot;                   ///< Where it was last dipped.
        float splashSeconds = 0.0f;  ///< Until its last splash has all welled up.
    };

    PaintPool& EnsurePool();
    float CellsPerUnit() const;
    Vec2 ToCells(Vec3 local) const;

    std::vector<Inlet> _inlets;
    std::unique_ptr<PaintPool> _pool;
};

}  // namespace Platform
