#pragma once

#include <string>

#include "framework/prelude.h"
#include "platform/ui/text.h"

namespace Game::Scripts::UI::Editors {

/// The keypad that guards the editor. The game is paused while it shows; tries are not limited.
class EditorLogin : public Component {
public:
    std::string password;
    std::string currentPassword;  ///< What has been typed so far.
    Ref<Text> virtualPassword;    ///< Shows one "*" for each key.
    Ref<Transform> wrongEffect;

    void OnPressedKey(const std::string& number);
    void OnRemoveButton();
    /// Empties the keypad, and opens the home page if the code was right.
    void OnOkayButton();
    void OpenHomePage();

    /// Flashes `wrongEffect`. It waits in game time, so it cannot end while the keypad pauses the game.
    Routine WrongPassword();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game::Scripts::UI::Editors
