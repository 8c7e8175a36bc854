/*
 * Builds the coin and amount that pop up as income, and gives the feedback manager their starting
 * point and timing. The pop and the manager's tween share one duration, so that they end together.
 */
#include "content/levels/works/income_text.h"

#include "content/levels/dressing/income_pop.h"
#include "content/models/palette.h"
#include "content/screens/kit/widget_kit.h"
#include "game/mixing/virtual_feedback_manager.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/ui/world_text.h"

namespace Content {
namespace {

constexpr float RiseSeconds = 0.75f;
constexpr float CameraPitch = 30.0f;

}  // namespace

void BuildIncomeText(SceneObject& root) {
    // The tilt sits on a child, so the root itself stays upright.
    auto& label = root.AddChild("Label", {.rotation = {CameraPitch, 0.0f, 0.0f}});
    label.Add<IncomePop>().seconds = RiseSeconds;

    auto& coin = label.AddChild("Coin", {.position = {-0.42f, 0.0f, 0.0f}}).Add<SpriteRenderer>();
    coin.sprite = IconSprite("coin");
    coin.size = Vec2(0.32f);

    // The coin's right edge is at -0.42 + 0.16 = -0.26, which leaves a gap of 0.04. The text is
    // aligned left, so a longer amount grows away from the coin.
    auto& amount = label.AddChild("Amount", {.position = {-0.22f, 0.0f, 0.0f}}).Add<WorldText>();
    amount.color = Color::Hex(0xFFD21F);
    amount.style = {
        .size = 0.4f, .outline = 0.03f, .outlineColor = Palette::Ink, .alignment = TextAlignment::Left};
}

void PlaceIncomeText(Game::Scripts::Mixora::VirtualFeedbackManager& feedback) {
    // Beside the falling drops, and in front of all that it could rise into.
    feedback.feedbackSpawnPoint =
        feedback.Owner().AddChild("IncomeSpawnPoint", {.position = {1.62f, 2.75f, -1.9f}}).transform;
    feedback.textFeedbackTargetY = 0.9f;
    feedback.textFeedbackTweenDuration = RiseSeconds;
}

}  // namespace Content
