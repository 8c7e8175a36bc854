#include "content/scenes/common_managers.h"

#include "content/scenes/channels.h"
#include "content/sounds/sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/time/time.h"

namespace Content {

using namespace OvridGame::Managers;

namespace {

/// Loads the wallet beside it, once. A load with every level would throw away the run's earnings.
class WalletLoader : public Component {
    void OnStart() override { Owner().Get<CollectibleManager>()->GetTotalCollectibleCount(); }
};

/// Keeps the drops of one drip to a single sound. The interval is in game time, which stands still behind
/// the settings, so there it is lifted: it would silence every button after the first.
class SoundSpacing : public Component {
public:
    Ref<SoundManager> sounds;

private:
    void Update() override { sounds->soundBetweenDuration = Time::Scale() > 0.0f ? 0.05f : 0.0f; }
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
    manager.Owner().Add<SoundSpacing>().sounds = manager;
    manager.maXpinch = 1.7f;
    return manager;
}

InputManager& AddInputManager(Scene& scene) {
    auto& manager = AddManager<InputManager>(scene);
    manager.onFirstTouch = Channels::FirstTouch();
    return manager;
}

}  // namespace Content
