#include "content/scenes/common_managers.h"

#include "content/scenes/channels.h"
#include "content/sounds/sounds.h"
#include "platform/audio/audio_source.h"

namespace Content {

using namespace OvridGame::Managers;

namespace {

/// Loads the wallet beside it, once. A load with every level would throw away the run's earnings.
class WalletLoader : public Component {
    void OnStart() override { Owner().Get<CollectibleManager>()->GetTotalCollectibleCount(); }
};

}  // namespace

CollectibleManager& AddWallet(Scene& scene) {
    auto& wallet = AddManager<CollectibleManager>(scene);
    wallet.onCurrencyChange = Channels::CurrencyChanged();
    wallet.Owner().Add<WalletLoader>();
    return wallet;
}

SoundManager& AddSoundManager(Scene& scene) {
    auto& manager = AddManager<SoundManager>(scene);
    manager.Owner().Add<AudioSource>();
    manager.sounds = {{"click", ClickSound()}, {"Drip", DripSound()}};
    // The drops of one drip land together and make one sound.
    manager.soundBetweenDuration = 0.05f;
    manager.maXpinch = 1.7f;
    return manager;
}

InputManager& AddInputManager(Scene& scene) {
    auto& manager = AddManager<InputManager>(scene);
    manager.onFirstTouch = Channels::FirstTouch();
    return manager;
}

}  // namespace Content
