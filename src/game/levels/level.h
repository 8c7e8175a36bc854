#pragma once

#include "framework/events/game_event.h"
#include "framework/prelude.h"

namespace Game::Scripts::Mixora {
class BucketController;
class PaintBox;
class PigmentMixer;
class PigmentRay;
}  // namespace Game::Scripts::Mixora

namespace OvridGame::Levels {

/// The channels on which a level tells how it goes. Each is raised after the state has changed.
struct LevelEvents {
    using Channel = Ref<EventBroadcastSystem::Events::GameEvent>;

    Channel onLevelLoad;
    Channel onLevelUnload;  ///< Nothing raises it.
    Channel onLevelStart;
    Channel onLevelSuccess;
    Channel onLevelBeforeSuccess;
    Channel onLevelFail;
    Channel onLevelBeforeFail;
};

/// Sits on the root of every level template: the level's state, and the way to its play objects.
class Level : public Component {
public:
    enum class State { NotLoaded, Loaded, Started, BeforeSuccess, Succeed, BeforeFail, Failed };

    LevelEvents levelEvents;
    bool hasLevelBeforeSuccess = true;
    bool hasLevelBeforeFail = true;
    State state = State::NotLoaded;

    Ref<Game::Scripts::Mixora::PigmentRay> pigmentRay;
    Ref<Game::Scripts::Mixora::PaintBox> paintBox;
    Ref<Game::Scripts::Mixora::PigmentMixer> pigmentMixer;
    Ref<Game::Scripts::Mixora::BucketController> bucketController;

    // The template wires these three to the channels of the same names.
    void OnFirstTouch();
    void OnLevelBeforeSuccess();
    void OnLevelBeforeFail();

    /// Won or lost, or about to be.
    bool IsFinished() const;

private:
    void OnStart() override;
};

}  // namespace OvridGame::Levels
