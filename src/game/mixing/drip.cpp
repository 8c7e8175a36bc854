/*
 * Drops paint from a pool into the bucket. Initiation colours and scales the drop and starts a
 * tween to the given height, whose completion calls Land. Land passes the hit to the paint box
 * only while the conveyor stands still, but switches the drop off in either case.
 */
#include "game/mixing/drip.h"

#include <algorithm>

#include "framework/settings/game_settings.h"
#include "game/levels/level_manager.h"
#include "game/mixing/bucket_controller.h"
#include "game/mixing/paint_box.h"
#include "game/mixing/virtual_feedback_manager.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/tween/tweens.h"
#include "services/sound_manager.h"

namespace Game::Scripts::Mixora {

using Game::Settings::GameSettings;
using OvridGame::Levels::Level;
using OvridGame::Levels::LevelManager;
using OvridGame::Managers::SoundManager;

void Drip::OnCreate() {
    _mat = meshRenderer->OwnMaterial();
}

void Drip::OnStart() {
    FindConveyor();
}

void Drip::FindConveyor() {
    if (const Ref<Level> level = LevelManager::Instance().CurrentLevel())
        _bucketController = level->bucketController;
}

void Drip::Initiation(Ref<PaintBox> paintBox, Color color, float height, float duration, int level) {
    if (!_mat) _mat = meshRenderer->OwnMaterial();
    _mat->SetMainColor(color);
    // Levels 0, 1 and 2 give 1.0, 1.3 and 1.55; level 7 is clamped to 2, and a negative level to
    // 0.
    scaleTransform->SetLocalScale(Vec3(DripScales[std::clamp<int>(level, 0, DripScales.size() - 1)]));

    // A reused drop may still have a fall running, which would otherwise pull against the new one
    // and call Land for it.
    Tweens::Kill(GetTransform());
    Tweens::Move(GetTransform(), Along::Y, height, duration)
        .WithEase(GameSettings::Current()->dripEaseType)
        .OnComplete(*this, [this, paintBox] { Land(paintBox); });
}

void Drip::Land(Ref<PaintBox> paintBox) {
    // Pooled drops outlive levels, even in mid-fall.
    if (!_bucketController) FindConveyor();
    if (paintBox && _bucketController->state == State::Static) {
        paintBox->ChangePaintColor();
        SoundManager::Instance().PlaySound(DripString);
        SoundManager::Instance().CreatePinchSound();
        VirtualFeedbackManager::Instance().CreatVirtualFeedback(GetTransform());
    }
    Owner().SetActive(false);
}

}  // namespace Game::Scripts::Mixora
