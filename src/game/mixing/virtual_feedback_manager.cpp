/*
 * Shows income with objects borrowed from PoolManager. A landing drop passes a time gate, pays the
 * ring's revenue and floats the amount upwards; a sale sends coins from the panel to the currency
 * image. The coins are for show, as no money is added here for them.
 */
#include "game/mixing/virtual_feedback_manager.h"

#include <cmath>

#include "framework/settings/game_settings.h"
#include "framework/utilities/once_per_interval.h"
#include "game/levels/level_manager.h"
#include "game/mixing/incremental_manager.h"
#include "game/mixing/pigment_ray.h"
#include "game/mixing/pool_manager.h"
#include "platform/math/random.h"
#include "platform/text/number_text.h"
#include "platform/tween/tweens.h"
#include "platform/ui/world_text.h"
#include "services/collectible_manager.h"
#include "services/feedback_manager.h"
#include "ui/panels/game_panel.h"
#include "ui/panels/menu_manager.h"

namespace Game::Scripts::Mixora {

using namespace OvridGame::Managers;
using Game::Settings::GameSettings;
using OvridGame::Levels::LevelManager;
using OvridGame::Utilities::OncePerInterval;

namespace {

constexpr float CoinLegSeconds = 1.0f;

}  // namespace

void VirtualFeedbackManager::CreatVirtualFeedback(const Transform& /*dripPoint*/) {
    // The gate stands before the payment, so a drop that it refuses neither pays nor shows an
    // amount.
    if (!OncePerInterval(_lastEffectorDuration, GameSettings::Current()->feedbackBetweenDuration)) return;
    const float revenue = LevelManager::Instance().CurrentLevel()->pigmentRay->totalRevenue;
    // A revenue of 12.7 pays 12, while the text is formatted from the full 12.7.
    CollectibleManager::Instance().AddAmount(std::floor(revenue), CollectibleItem::Type::Money);
    FloatAmount(revenue);
}

void VirtualFeedbackManager::FloatAmount(float amount) {
    PoolManager& pools = PoolManager::Instance();
    const Vec3 start = feedbackSpawnPoint->Position();
    const Ref<SceneObject> text = pools.Pull(VirtualFeedbackKey, start);
    if (!text) return;

    text->GetInChildren<WorldText>()->SetText(
        NumberText::Format(amount, IncrementalManager::Instance().Format()));
    Tweens::Move(text->transform, Along::Y, start.y + textFeedbackTargetY, textFeedbackTweenDuration);
    // The text is queued while still rising. The pool must hold more texts than start within one
    // tween, or a visible one is taken again.
    pools.Push(VirtualFeedbackKey, *text);
    StartRoutine(PushDripDropObject(text));
}

Routine VirtualFeedbackManager::PushDripDropObject(Ref<SceneObject> text) const {
    co_await WaitSeconds(textFeedbackTweenDuration);
    text->SetActive(false);
}

void VirtualFeedbackManager::SellLiquidObjectFeedback() {
    FeedbackManager::Instance().Sell();
    const UI::GamePanel& panel = *MenuManager::Instance().GamePanel();

    for (int i = 0; i < createMoneyAmount; ++i) {
        const Ref<SceneObject> coin =
            PoolManager::Instance().Pull(SellImageKey, panel.GetTransform().Position());
        // Coins return to the pool on landing, so sales in quick succession can run it dry; this
        // one then shows fewer.
        if (!coin) continue;
        Transform& flight = coin->transform;
        flight.SetParent(panel.GetTransform());

        const float randX = Random::Range(moneySpawnVector.x, moneySpawnVector.y);
        const float randY = Random::Range(moneySpawnVector.x, moneySpawnVector.y);
        // The coin scatters for one leg, then flies to where the currency image is now; it does
        // not follow an image that moves.
        Tweens::NewSequence(flight)
            .Append(Tweens::Move(flight, flight.Position() + Vec3(randX, randY, 0.0f), CoinLegSeconds))
            .Append(Tweens::Move(flight, panel.currencyImage->Position(), CoinLegSeconds))
            .OnComplete(*this, [coin] { PoolManager::Instance().Push(SellImageKey, *coin); });
    }
}

}  // namespace Game::Scripts::Mixora
