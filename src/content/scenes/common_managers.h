#pragma once

#include <string>

#include "framework/prelude.h"
#include "platform/core/type_name.h"
#include "platform/scene/scene.h"
#include "services/collectible_manager.h"
#include "services/input_manager.h"
#include "services/sound_manager.h"

// Managers that are set up alike in any scene.
namespace Content {

/// On an object of its own, named after it.
template <class Manager>
Manager& AddManager(Scene& scene) {
    return scene.Add(std::string(SimpleTypeName<Manager>())).template Add<Manager>();
}

/// It loads the saved money when the scene starts, and raises `Channels::CurrencyChanged`.
OvridGame::Managers::CollectibleManager& AddWallet(Scene& scene);

/// With the sounds "click" and "Drip".
OvridGame::Managers::SoundManager& AddSoundManager(Scene& scene);

/// It raises `Channels::FirstTouch`.
OvridGame::Managers::InputManager& AddInputManager(Scene& scene);

}  // namespace Content
