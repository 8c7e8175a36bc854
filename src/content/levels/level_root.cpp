/*
 * Connects a new Level in two directions: the channels it is given as its events, and the channels
 * whose signals come back to its own handlers.
 */
#include "content/levels/level_root.h"

#include "content/scenes/channels.h"

namespace Content {

using OvridGame::Levels::Level;

Level& AddLevel(SceneObject& root) {
    auto& level = root.Add<Level>();
    level.levelEvents = {
        .onLevelLoad = Channels::LevelLoad(),
        .onLevelUnload = Channels::LevelUnload(),
        .onLevelStart = Channels::LevelStart(),
        .onLevelSuccess = Channels::LevelSuccess(),
        .onLevelBeforeSuccess = Channels::LevelBeforeSuccess(),
        .onLevelFail = Channels::LevelFail(),
        .onLevelBeforeFail = Channels::LevelBeforeFail(),
    };
    // LevelBeforeSuccess and LevelBeforeFail are in both groups, while FirstTouch is only listened
    // to here.
    When(root, Channels::FirstTouch()).Add(level, &Level::OnFirstTouch);
    When(root, Channels::LevelBeforeSuccess()).Add(level, &Level::OnLevelBeforeSuccess);
    When(root, Channels::LevelBeforeFail()).Add(level, &Level::OnLevelBeforeFail);
    return level;
}

}  // namespace Content
