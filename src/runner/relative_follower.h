#pragma once

#include "framework/prelude.h"

namespace Game::Scripts::Play {

/// The point inside the moving frame that the player glides towards. Swipes move it sideways.
class RelativeFollower : public Component {
public:
    bool ignoreTranslate = false;  ///< When set, swipes do not move it.

    /// Wire a source of swipes to this. Only the horizontal movement counts, and only beyond the dead zone.
    void TranslatePosition(Vec2 magnitude);

private:
    Vec3 _velocity;
};

}  // namespace Game::Scripts::Play
