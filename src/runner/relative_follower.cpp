#include "runner/relative_follower.h"

#include "framework/settings/game_settings.h"

namespace Game::Scripts::Play {

void RelativeFollower::TranslatePosition(Vec2 magnitude) {
    if (ignoreTranslate) return;
    const Settings::GameSettings& settings = *Settings::GameSettings::Current();
    // Asked this way round so that a swipe that is not a number moves nothing.
    const bool isBeyondDeadZone =
        magnitude.x > settings.relativeSwipeDeadZone || magnitude.x < -settings.relativeSwipeDeadZone;
    if (!isBeyondDeadZone) return;

    Vec3 position = GetTransform().LocalPosition();
    position.x = glm::clamp(position.x + magnitude.x * settings.relativeSwipeSensibility,
                            settings.playerTransformClamp.x, settings.playerTransformClamp.y);
    GetTransform().SetLocalPosition(position);
}

}  // namespace Game::Scripts::Play
