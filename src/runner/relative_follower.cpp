#include "runner/relative_follower.h"

#include <cmath>

#include "framework/settings/game_settings.h"

namespace Game::Scripts::Play {

void RelativeFollower::TranslatePosition(Vec2 magnitude) {
    if (ignoreTranslate) return;
    const Settings::GameSettings& settings = *Settings::GameSettings::Current();
    if (std::abs(magnitude.x) <= settings.relativeSwipeDeadZone) return;

    Vec3 position = GetTransform().LocalPosition();
    position.x = glm::clamp(position.x + magnitude.x * settings.relativeSwipeSensibility,
                            settings.playerTransformClamp.x, settings.playerTransformClamp.y);
    GetTransform().SetLocalPosition(position);
}

}  // namespace Game::Scripts::Play
