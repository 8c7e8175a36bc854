#pragma once

#include "framework/core/singleton.h"
#include "framework/prelude.h"

namespace Game::Scripts::Mixora {

/// Turns taps on the works into the fast mode. Only the start of a touch counts, and only while no
/// widget is selected.
class TouchDetector : public OvridGame::Utilities::Singleton<TouchDetector> {
public:
    enum class TouchState { Release, Click };

    /// False when the fast mode starts, true when it ends. A late listener is not told the present mode.
    static inline Callbacks<bool> TouchStateRelease;
    /// A touch began (`Click`) or ended (`Release`); true only for one that began on a widget.
    static inline Callbacks<TouchState, bool> OnRectTransform;

    TouchState touchState = TouchState::Release;  ///< `Click` is the fast mode.
    float countDownDuration = 0.0f;               ///< Seconds that the fast mode outlasts the last tap.

    static void OnTouchStateRelease(bool release);
    static void RectTransform(TouchState arg1, bool arg2);

    /// Ends the fast mode.
    void TouchReleaseCountDown();
    /// Shows the hint, unless the player is tapping again or is in the liquid area.
    void ShowTapToSpeed();

private:
    void Update() override;

    void OnTouchBegan();
};

}  // namespace Game::Scripts::Mixora
