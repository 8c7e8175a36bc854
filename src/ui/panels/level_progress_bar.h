#pragma once

#include "framework/prelude.h"

namespace Platform {
class Slider;
class Text;
}  // namespace Platform

namespace Game::Scripts::UI {

/// A bar between this level's number and the next one's.
class LevelProgressBar : public Component {
public:
    Ref<Text> currentLevelIndexText;
    Ref<Text> nextLevelIndexText;
    Ref<Slider> slider;

    void UpdateLevelIndex(int displayingLevelIndex);
    /// Kept between 0.06 and 0.94.
    void UpdateProgressBar(float newProgress);
};

}  // namespace Game::Scripts::UI
