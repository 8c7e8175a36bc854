#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "content/scenes/game_project.h"
#include "framework/settings/game_settings.h"
#include "game/mixing/bucket_controller.h"
#include "game/mixing/color_manager.h"
#include "game/mixing/drip.h"
#include "game/mixing/paint_box.h"
#include "game/mixing/pigment.h"
#include "game/mixing/pigment_mixer.h"
#include "game/mixing/touch_detector.h"
#include "services/game_manager.h"
#include "support/shipped_game.h"

namespace Testing {

using namespace Game::Scripts::Mixora;
using OvridGame::Managers::GameManager;

/// The shipped game, with the pieces of its paint works at hand.
class WorksTest : public ShippedGameTest {
protected:
    static constexpr std::string_view RingFile = "purchasedPigment.json";

    static std::string RingJson(const std::vector<int>& levels) {
        return fmt::format(R"({{"colorIndex":[{}]}})", fmt::join(levels, ","));
    }

    void PlayWithRing(const std::vector<int>& levels, int money = 0) {
        game.WriteFile(RingFile, RingJson(levels));
        PlayWithMoney(money);
    }

    /// Plays a game whose settings file `file` a designer has changed as `tune` says.
    void PlayTuned(std::string_view file, const std::function<void(std::string&)>& tune, int money = 0) {
        game.WriteFile("preferences.json", fmt::format(R"({{"Money":{},"StartPrice":1}})", money));
        Play(Content::GameProject([&](std::string_view path) {
            std::string text = Content::ShippedAsset(path);
            if (path == file) tune(text);
            return text;
        }));
    }

    /// Replaces the first `from` in `text`, which must be there.
    static void Replace(std::string& text, std::string_view from, std::string_view to) {
        const std::size_t at = text.find(from);
        if (at == std::string::npos) throw std::invalid_argument(fmt::format("No {} to replace", from));
        text.replace(at, from.size(), to);
    }

    /// Plays until the pools are full and the mix has reached the paint box, with nothing dripping.
    void PlayQuietly(const std::vector<int>& levels, int money = 0) {
        PlayWithRing(levels, money);
        Ring().StopDripping();
        game.Wait(0.6f);
    }

    /// Has every pigment let one drop fall, and waits until they have landed.
    void DripOnce() {
        for (const Ref<Pigment>& pigment : Ring().Pigments()) pigment->Drip(Conveyor().LiquidHeight(), 0.1f);
        game.Wait(0.15f);
    }

    /// Keeps the fast mode up for that long.
    void TapFor(float seconds) {
        constexpr int FramesPerTap = 30;
        for (float left = seconds; left > 0.0f; left -= FramesPerTap * TestGame::FrameSeconds) {
            TapAt(Controls::Works);
            game.Step(FramesPerTap - 2);
        }
    }

    static Game::Settings::GameSettings& Tuning() { return *Game::Settings::GameSettings::Current(); }
    static BucketController& Conveyor() { return *CurrentLevel().bucketController; }
    static PaintBox& Paint() { return *CurrentLevel().paintBox; }
    static PigmentMixer& Mixer() { return *CurrentLevel().pigmentMixer; }
    static Color Shade(int level) { return ColorManager::Instance().GetColorRGB(level); }
    static std::vector<Ref<Drip>> FallingDrops() { return FindAllOfType<Drip>(); }
};

}  // namespace Testing
