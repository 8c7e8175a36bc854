#pragma once

#include <string_view>

#include "framework/core/singleton.h"
#include "framework/prelude.h"

namespace Game::Scripts::Mixora::LiquidArea {
class LiquidFactory;
}

namespace OvridGame::Managers {

/// An area of the one play scene, not a scene of the engine.
enum class SceneType { Main, Liquid };

/// Keeps the stock of paint litres, the paint value not yet sold and the area in play; pauses the game.
class GameManager : public Utilities::Singleton<GameManager> {
public:
    static constexpr std::string_view LiterKey = "litter_key";

    /// Raised by every `SetScene`, even when the area stays the same.
    static inline Callbacks<SceneType> OnSceneChangeEvent;

    float paintRevenue = 0.0f;  ///< Earned since the last sale. Never saved.
    Ref<Game::Scripts::Mixora::LiquidArea::LiquidFactory> LiquidFactory;

    SceneType Scene() const { return _sceneType; }
    void SetScene(SceneType value);

    bool HavePaintLiter() const { return _liter > 0.0f; }
    float Liter() const { return _liter; }
    /// Adds to the stock, shows it and saves it.
    void IncreaseColorLiter(float liter);
    /// Takes the litres that REMAIN, not those used. Shows them, but does not save.
    void DecreaseColorLiter(float liter);
    /// Reaches storage with the preference store's next flush.
    void SaveLiter() const;

    void IncreaseColorPrice(float revenue);
    /// Clears the paint value.
    void DecreaseColorPrice();

    void PauseGame();
    /// Back to the time scale found at the start, whatever it was before the pause.
    void ResumeGame();
    bool IsPaused() const;

    /// Of exactly two UI event systems, destroys the second.
    void CheckEventSystem();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnBackground() override;

    float _defaultTimeScale = 1.0f;
    SceneType _sceneType = SceneType::Main;
    float _liter = 0.0f;
};

}  // namespace OvridGame::Managers
