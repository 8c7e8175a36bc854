/*
 * Sets the feed pipe's height once at the start, then compares the ring's pigment count every
 * frame and starts a new scale tween only when that count has changed.
 */
#include "content/levels/dressing/dispenser_fit.h"

#include <algorithm>
#include <utility>

#include "platform/graphics/mesh_renderer.h"
#include "platform/tween/tweens.h"

namespace Content {

void DispenserFit::OnStart() {
    _ring = Owner().GetInParent<Game::Scripts::Mixora::PigmentRay>();
    pigment->pipeMeshRenderer->GetTransform().SetLocalPosition(Axis::Up *
                                                               socketHeights.at(pigment->ColorIndex()));
}

void DispenserFit::LateUpdate() {
    constexpr float SmallestScale = 0.4f;
    constexpr float Seconds = 0.35f;
    const int count = _ring->PigmentCount();
    if (std::exchange(_fittedCount, count) == count) return;

    // With fullSizeCount at 9, a ring of 12 gives 0.75, 23 or more stop at 0.4, and 9 or fewer
    // stay at full size.
    const float scale = std::clamp(fullSizeCount / static_cast<float>(count), SmallestScale, 1.0f);
    Tweens::Kill(*body);
    Tweens::Scale(*body, Vec3(scale), Seconds).WithEase(Ease::OutBack);
}

}  // namespace Content
