#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/prelude.h"
#include "game/mixing/block.h"

namespace Game::Scripts::Mixora {

class Incremental;

/// The upgrade shop: owns the upgrades, loads their progress and pairs them with their buttons.
/// It must have started before a level is made.
class IncrementalManager : public OvridGame::Utilities::Singleton<IncrementalManager> {
public:
    std::vector<std::shared_ptr<Block>> blocks;      ///< Each is shared with its button.
    std::vector<Ref<Incremental>> incrementalItems;  ///< Button i sells block i.
    float speed = 0.0f;                              ///< The Speed upgrade's factor of the drip interval.

    /// Loads every upgrade's progress. A step that play cannot produce gives way to the first one.
    void Init();
    void OnLevelLoad();

    /// The row of `GameSettings::dripIncremental` that the Speed purchases have reached.
    int SpeedIndex() const;
    /// The number pattern of the floating income text.
    std::string_view Format() const;
    bool GetGunMergeCompletion() const;

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Incremental> _gunMergeIncremental;
    std::shared_ptr<Block> _speedIncremental;
};

}  // namespace Game::Scripts::Mixora
