#pragma once

#include <string_view>

#include "support/widgets.h"

namespace Testing {

/// Holds the level title for that long.
inline void HoldEditorTrigger(TestGame& game, float seconds = 1.1f) {
    game.Press(LayoutPoint(250, 48));
    game.Wait(seconds);
    game.Release();
}

/// Taps the editor's keypad where its keys must be: digits, '<' for remove and '=' for OK.
inline void TypeOnKeypad(TestGame& game, std::string_view keys) {
    for (const char key : keys) {
        const int place = static_cast<int>(std::string_view("123456789<0=").find(key));
        const int row = place / 3;
        game.Tap(LayoutPoint(160 + 110 * (place % 3), 400 + 100 * row));
    }
}

}  // namespace Testing
