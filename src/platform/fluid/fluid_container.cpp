/*
 * Keeps the list of targets that act on one container and answers queries about its paint. World
 * points are taken into local space and then into cells, where the pool's flow gives the amount
 * and its pattern the colour. The pool is made on first demand; until then `hasBasePaint` alone
 * decides the amounts.
 */
#include "platform/fluid/fluid_container.h"

#include "platform/fluid/fluid_target.h"
#include "platform/fluid/paint_pool.h"
#include "platform/fluid/paint_surface.h"
#include "platform/scene/transform.h"

namespace Platform {

FluidContainer::FluidContainer() = default;
FluidContainer::~FluidContainer() = default;

void FluidContainer::AddTarget(Ref<FluidTarget> target) {
    std::erase_if(_inlets, [](const Inlet& inlet) { return !inlet.target; });
    if (target && std::ranges::find(_inlets, target, &Inlet::target) == _inlets.end())
        _inlets.push_back({target});
}

void FluidContainer::RemoveTarget(Ref<FluidTarget> target) {
    std::erase_if(_inlets, [&](const Inlet& inlet) { return inlet.target == target; });
}

void FluidContainer::RemoveAllTargets() {
    _inlets.clear();
}

std::vector<Ref<FluidTarget>> FluidContainer::Targets() const {
    std::vector<Ref<FluidTarget>> targets;
    for (const Inlet& inlet : _inlets) {
        if (inlet.target) targets.push_back(inlet.target);
    }
    return targets;
}

// Rebuilds every inlet, so a splash still welling up is cut off and a target that stays dipped
// counts as newly dipped.
void FluidContainer::SetTargets(const std::vector<Ref<FluidTarget>>& targets) {
    RemoveAllTargets();
    for (const auto& target : targets) AddTarget(target);
}

void FluidContainer::Clear() {
    // Otherwise the rest of a splash would well up in the cleared pool.
    for (Inlet& inlet : _inlets) inlet.splashSeconds = 0.0f;
    if (_pool) _pool->Clear();
}

Color FluidContainer::ColorAt(Vec3 worldPoint) const {
    if (!_pool || AmountAt(worldPoint) < 0.5f) return {};
    const Vec2 at = ToCells(GetTransform().InverseTransformPoint(worldPoint));
    // The pattern lags behind the flow, so the drift leads back to where this paint lies in it.
    return _pool->Pattern().ColorAt(at + _pool->Flow().DriftAt(at));
}

float FluidContainer::AmountAt(Vec3 worldPoint) const {
    if (!_pool) return hasBasePaint ? 1.0f : 0.0f;
    return _pool->Flow().AmountAt(ToCells(GetTransform().InverseTransformPoint(worldPoint)));
}

float FluidContainer::FilledShare() const {
    if (!_pool) return hasBasePaint ? 1.0f : 0.0f;
    return _pool->Flow().FilledShare();
}

// The outline and `hasBasePaint` are read into the pool only here; later changes do not reach it.
PaintPool& FluidContainer::EnsurePool() {
    if (_pool) return *_pool;
    const float cell = 1.0f / CellsPerUnit();
    const auto isOpen = [&](Vec2 at) {
        const Vec2 local = (at - FlowField::Side / 2.0f) * cell;
        return outline ? outline(local) : glm::length(local) < size / 2.0f + cell;
    };
    _pool = std::make_unique<PaintPool>(isOpen, hasBasePaint);
    return *_pool;
}

// Measured through `ToCells`, so that the scale cannot disagree with the mapping.
float FluidContainer::CellsPerUnit() const {
    return ToCells(Axis::Right).x - ToCells({}).x;
}

Vec2 FluidContainer::ToCells(Vec3 local) const {
    return PaintUv(Vec2(local), size) * static_cast<float>(FlowField::Side);
}

}  // namespace Platform
