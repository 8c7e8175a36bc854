/*
 * Assembles the two signs that stand in the idle example's world and returns the component that
 * drives each one. The progress sign is a world-space canvas that turns to the camera, while the
 * price sign is plain scene geometry tilted by the view's pitch. Only layout, colours and
 * references are set here: no icon, fill level or amount is given, so those have to come through
 * the returned component.
 */
#include "examples/idle/signs.h"

#include "content/models/model.h"
#include "content/screens/kit/widget_kit.h"
#include "examples/idle/grounds.h"
#include "platform/ui/canvas.h"

namespace Examples {

using namespace OvridGame::IdleSystem::UIElements;

namespace {

AlertUI& AddFullAlert(SceneObject& canvas) {
    auto& pill = AddShape(canvas, "Alert", At(0, 0, 84, 34), Theme::Low(Theme::Red, Theme::Round)).Owner();
    AddCaption(pill, "Caption", Whole(), "FULL", 22.0f, Theme::Red);

    // The component goes on the canvas object and not on the pill, so the pill it gets as its
    // content can be scaled or hidden without affecting the object that runs it.
    auto& alert = canvas.Add<AlertUI>();
    alert.content = pill.Get<RectTransform>();
    alert.glyphLine = AddLabel(pill, "Detail", At(0, -30, 160, 24), "", 18.0f);
    alert.offset = {0.0f, 56.0f, 0.0f};
    alert.showDuration = alert.hideDuration = 0.3f;
    return alert;
}

}  // namespace

ProcessUI& AddProgressSign(SceneObject& parent, Vec3 position) {
    // At this scale a unit of the canvas is about one of the screen's layout.
    auto& sign = parent.AddChild("ProgressSign", {.position = position, .scale = Vec3(0.02f)});
    auto& canvas = sign.Add<Canvas>();
    canvas.space = Canvas::Space::World;
    canvas.facesCamera = true;

    auto& progress = sign.Add<ProcessUI>();
    progress.alertUI = AddFullAlert(sign);
    auto& dial = AddShape(sign, "Dial", At(0, 0, 64, 64), Theme::Low(Theme::White, Theme::Round)).Owner();
    progress.content = dial.Get<RectTransform>();
    progress.progressImage = AddShape(dial, "Fill", Whole(4.0f), Shape::Flat(Color::White(), Theme::Round));
    progress.progressImage->fillDirection = Image::FillDirection::Up;
    progress.progressColor = Theme::Green.top;
    progress.centerImage = AddWidget(dial, "Icon", Whole(10.0f)).Add<RawImage>();
    return progress;
}

ConstructionUI& AddPriceSign(SceneObject& parent, Vec3 position) {
    auto& sign = parent.AddChild("PriceSign", {.position = position, .rotation = {ViewPitch, 0.0f, 0.0f}});
    AddModel(sign, "Board", RoundedBox({2.0f, 1.1f, 0.3f}, 0.15f), Palette::White);

    auto& price = sign.Add<ConstructionUI>();
    // The board is 0.3 deep, so its front face lies at z -0.15. Icon and price at z -0.2 float
    // 0.05 before it; any nearer than -0.15 and the board would swallow them.
    price.spriteRenderer = sign.AddChild("Icon", {.position = {-0.42f, 0.0f, -0.2f}}).Add<SpriteRenderer>();
    price.spriteRenderer->size = Vec2(0.9f);
    price.infoText = sign.AddChild("Price", {.position = {0.4f, 0.0f, -0.2f}}).Add<WorldText>();
    price.infoText->style.size = 0.85f;
    price.infoText->color = Theme::Ink;
    return price;
}

}  // namespace Examples
