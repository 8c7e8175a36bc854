/*
 * Base for the panel tests, with short ways to the scene's managers and panels, which are looked
 * up at each call because Play() may be called again within a test.
 */
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/game_manager.h"
#include "support/shipped_game.h"
#include "ui/panels/game_panel.h"
#include "ui/panels/menu_manager.h"

namespace Testing {

class PanelsTest : public ShippedGameTest {
protected:
    static OvridGame::Managers::MenuManager& Menus() { return OvridGame::Managers::MenuManager::Instance(); }
    static OvridGame::Managers::GameManager& Manager() {
        return OvridGame::Managers::GameManager::Instance();
    }
    static Game::Scripts::UI::GamePanel& Hud() { return *Menus().GamePanel(); }

    // An object inside a hidden parent counts as hidden too, even if it is active itself.
    static bool Shows(Ref<SceneObject> object) { return object->IsActiveInHierarchy(); }
    static bool Shows(Ref<Component> component) { return component->Owner().IsActiveInHierarchy(); }
};

}  // namespace Testing
