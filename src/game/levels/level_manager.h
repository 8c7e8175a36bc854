#pragma once

#include <string_view>

#include "framework/core/singleton.h"
#include "framework/prelude.h"
#include "game/levels/level.h"

namespace OvridGame::Levels {

class LevelSettings;

/// Owns the level in play, chooses the next, and remembers across runs how far the player has come.
/// It loads a level when it starts, so the managers that a level reads must start before it.
class LevelManager : public Utilities::Singleton<LevelManager> {
public:
    static constexpr std::string_view CurrentLevelIndexKey = "CurrentLevelIndex";
    static constexpr std::string_view DisplayingLevelKey = "DisplayingLevel";

    /// Empty before the first load, and while a new level's components are being created.
    Ref<Level> CurrentLevel() const { return _currentLevel; }
    int CurrentLevelIdx() const { return _currentLevelIdx; }
    /// The number that the player sees.
    int DisplayingLevelIdx() const { return _displayingLevelIdx; }
    bool IsLevelRandomly() const { return _isLevelRandomly; }

    /// Replaces the level at once; the new one starts after this call. Past the end of the ordered list,
    /// every load draws a template at random.
    void LoadLevel(int levelIdx);
    void RestartCurrentLevel();
    void LoadNextLevel();

    // Each does nothing when the level is in that state already, or has no such phase.
    void StartCurrentLevelBeforeSuccess();
    void StartCurrentLevelBeforeFail();
    void SuccessCurrentLevel();
    void FailCurrentLevel();

    /// Gives the state to whichever level is in play by then. Run it on this manager, so that a restart
    /// stops it.
    Routine FinishLevelAfter(float delay, Level::State newState);

private:
    void OnStart() override;

    bool _isLevelRandomly = false;
    Ref<Level> _currentLevel;
    int _currentLevelIdx = 0;
    int _displayingLevelIdx = 0;
    Ref<LevelSettings> _levelSettings;
};

}  // namespace OvridGame::Levels
