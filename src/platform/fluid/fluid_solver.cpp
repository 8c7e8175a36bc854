/*
 * Advances the paint of each enabled solver's container once a frame, through a roster that
 * solvers join and leave as they are enabled and disabled. A frame first finds which targets are
 * dipped and where, then alternates pouring and flow in short steps. The inlets carry dips and
 * unfinished splashes from one frame to the next.
 */
#include "platform/fluid/fluid_solver.h"

#include <cmath>
#include <utility>

#include "platform/core/roster.h"
#include "platform/fluid/fluid_container.h"
#include "platform/fluid/fluid_target.h"
#include "platform/fluid/paint_pool.h"
#include "platform/graphics/camera.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

namespace Platform {
namespace {

constexpr float SplashSeconds = 0.2f;

class FluidSolvers : public Roster<FluidSolver> {
public:
    static constexpr FramePhase Phase = FramePhase::Fluid;

    void Step() override {
        ForEach([](FluidSolver& solver) { solver.Advance(Time::Delta()); });
    }
};

}  // namespace

void FluidSolver::OnEnable() {
    Services::Get<FluidSolvers>().Add(*this);
}

void FluidSolver::OnDisable() {
    Services::Get<FluidSolvers>().Remove(*this);
}

void FluidSolver::Advance(float seconds) {
    if (seconds <= 0.0f || !container || !container->IsActiveAndEnabled() || !IsInView()) return;
    FollowTargets();
    // Until a first target dips there is no pool, and `Pour` relies on having one.
    if (!container->_pool) return;

    // Rounded up so that no step exceeds the stable length: 0.05 s becomes three steps of about
    // 0.0167 s.
    const int steps = SaturateToInt(std::ceil(seconds / FlowField::LongestStep));
    for (int step = 0; step < steps; ++step) {
        Pour(seconds / static_cast<float>(steps));
        container->_pool->Step(seconds / static_cast<float>(steps), swirl, spin);
    }
}

bool FluidSolver::IsInView() const {
    const Ref<Camera> camera = Camera::Main();
    const float half = container->size / 2.0f;
    const Bounds paint{{0.0f, 0.0f, container->surface / 2.0f}, {half, half, container->surface / 2.0f}};
    return !camera || camera->IsInView(paint.Transformed(container->GetTransform().LocalToWorld()));
}

void FluidSolver::FollowTargets() {
    for (auto& inlet : container->_inlets) {
        // Emptied first, so each early `continue` leaves the target undipped and its next dip
        // counts as new.
        const std::optional<Vec2> before = std::exchange(inlet.dip, std::nullopt);
        if (!inlet.target || !inlet.target->IsActiveAndEnabled()) continue;
        const Vec3 local =
            container->GetTransform().InverseTransformPoint(inlet.target->GetTransform().Position());
        if (local.z > container->surface) continue;

        PaintPool& pool = container->EnsurePool();
        inlet.dip = pool.Flow().OpenPointNear(container->ToCells(local));
        if (!inlet.dip) continue;
        inlet.spot = *inlet.dip;
        // Only a new dip splashes, and it restarts the time rather than adding to it. Stirring
        // needs an earlier dip to measure the movement from.
        if (!before && inlet.target->splash > 0.0f) {
            inlet.splashSeconds = SplashSeconds;
            pool.Splash(inlet.spot);
        } else if (before && *before != inlet.spot && inlet.target->stir > 0.0f) {
            pool.Stir(inlet.spot, (inlet.spot - *before) * inlet.target->stir);
        }
    }
}

void FluidSolver::Pour(float seconds) {
    const float scale = container->CellsPerUnit();
    for (auto& inlet : container->_inlets) {
        if (!inlet.target) continue;
        const FluidTarget& target = *inlet.target;
        // A splash runs on at the last spot even after the target has risen. With `splash` 0.5, a
        // step of 0.02 s yields 0.05, and the minimum makes the parts add up to the whole.
        const float splashing = std::min(inlet.splashSeconds, seconds);
        inlet.splashSeconds -= splashing;
        const float area =
            target.splash * splashing / SplashSeconds + (inlet.dip ? target.flow * seconds : 0.0f);
        if (area <= 0.0f) continue;
        // Lengths grow with the scale, areas with its square.
        container->_pool->Pour(inlet.spot, target.radius * scale, area * scale * scale, target.color,
                               seconds);
    }
}

}  // namespace Platform
