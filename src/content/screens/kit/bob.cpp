/*
 * Moves the object along a sine wave, adding only each frame's change so that other movement is
 * kept.
 */
#include "content/screens/kit/bob.h"

#include "platform/time/time.h"

namespace Content {

void Bob::Update() {
    const Vec2 offset = reach * std::sin(2.0f * Pi * Time::RealNow() / period);
    const Vec2 step = offset - std::exchange(_offset, offset);
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + Vec3(step, 0.0f));
}

}  // namespace Content
