#pragma once

#include "content/scenes/game_project.h"
#include "game/levels/level_manager.h"
#include "game/mixing/pigment_ray.h"
#include "services/collectible_manager.h"
#include "support/test_game.h"
#include "support/widgets.h"

namespace Testing {

/// Control centres in the 540 x 960 layout, from its top left.
namespace Controls {

inline const Vec2 Settings{44, 48};
inline const Vec2 EditorTrigger{250, 48};

inline const Vec2 Works{270, 480};  ///< No control: a tap here speeds up the ring.
inline const Vec2 MyColors{52, 200};
inline const Vec2 Fill{52, 290};
inline const Vec2 NextColor{488, 200};
inline const Vec2 Sell{345, 765};
inline const Vec2 Speed{100, 880};
inline const Vec2 Paint{270, 880};
inline const Vec2 Merge{440, 880};

inline const Vec2 Home{52, 200};
inline const Vec2 Shop{488, 200};
inline const Vec2 Eject{270, 765};
inline const Vec2 SellContainer{450, 765};
inline Vec2 ColorCard(int k) {
    return {46 + 56 * (k % 9), 868 + 56 * (k / 9)};
}

/// In the shop and in the collection.
inline Vec2 GridEntry(int k) {
    return {130 + 140 * (k % 3), 230 + 118 * (k / 3)};
}
inline const Vec2 CloseSheet{486, 140};

inline const Vec2 SoundSwitch{200, 490};
inline const Vec2 HapticsSwitch{340, 490};
inline const Vec2 CloseSettings{420, 370};

inline const Vec2 NextOrRetry{270, 640};

}  // namespace Controls

/// The game as it ships. It does not start by itself, so that a test can write saves first.
class ShippedGameTest : public GameTest {
protected:
    /// Starts a run, killing the one under way, and steps to the first playable frame.
    void Play(Project project = Content::GameProject()) {
        game.Start(std::move(project));
        const auto isPlayable = [] {
            const auto level = FindOfType<OvridGame::Levels::Level>();
            return level && level->state != OvridGame::Levels::Level::State::NotLoaded;
        };
        if (!game.WaitUntil(isPlayable, 1.0f)) throw std::runtime_error("No level has been loaded");
    }

    /// The same, for a player who is past the starting money and has this much.
    void PlayWithMoney(int money) {
        game.WriteFile("preferences.json", fmt::format(R"({{"Money":{},"StartPrice":1}})", money));
        Play();
    }

    void QuitAndPlay() {
        game.Quit();
        Play();
    }

    /// Takes one of the `Controls`.
    void TapAt(Vec2 control) { game.Tap(LayoutPoint(control.x, control.y)); }

    static OvridGame::Levels::Level& CurrentLevel() {
        return *OvridGame::Levels::LevelManager::Instance().CurrentLevel();
    }
    static Game::Scripts::Mixora::PigmentRay& Ring() { return *CurrentLevel().pigmentRay; }

    static float Money() { return OvridGame::Managers::CollectibleManager::Instance().GetMoneyAmount(); }
    static void GiveMoney(float amount) {
        OvridGame::Managers::CollectibleManager::Instance().AddAmount(
            amount, OvridGame::Managers::CollectibleItem::Type::Money);
    }
};

}  // namespace Testing
