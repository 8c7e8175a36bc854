/*
 * Widens or narrows the run a little each frame: the liquid's height decides while its bucket is
 * the active one, and the fake liquid's visibility afterwards.
 */
#include "content/levels/dressing/paint_run.h"

#include "platform/time/time.h"

namespace Content {

void PaintRun::OnCreate() {
    _renderer = Owner().Get<MeshRenderer>();
}

void PaintRun::LateUpdate() {
    constexpr float GrowthPerSecond = 2.5f;
    const bool isFilling = conveyor->activeBucket == bucket;
    const bool shows =
        isFilling ? InverseLerp(conveyor->minHeight, conveyor->maxHeight, conveyor->LiquidHeight()) > startsAt
                  : fakeLiquid->IsActive();
    // Copied only while filling, so a later change of the paint leaves a finished bucket's run as
    // it was.
    if (isFilling) _renderer->OwnMaterial().SetMainColor(paint->MainColor());

    const float size = Clamp01(_size + (shows ? GrowthPerSecond : -GrowthPerSecond) * Time::Delta());
    _renderer->SetEnabled(size > 0.0f);
    if (size == _size) return;
    _size = size;
    GetTransform().SetLocalScale({size, 1.0f, 1.0f});
}

}  // namespace Content
