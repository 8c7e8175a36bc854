#include "content/screens/splash_screen.h"

#include <optional>

#include "content/screens/kit/widget_kit.h"

namespace Content {
namespace {

struct Letter {
    const char* glyph;
    float x;
    std::uint32_t color;
};

/// One letter for each colour of the game, in the order they are bought.
constexpr Letter Wordmark[] = {{"M", -128, 0xF2384A}, {"i", -69, 0x2E7CF6}, {"x", -24, 0xFFB928},
                               {"o", 36, 0x2FC55E},   {"r", 91, 0xFF6FB5},  {"a", 143, 0x19D3DA}};

/// Every outline of a layer goes down before any letter of the next, so that the word has one edge.
void AddWordLayer(SceneObject& logo, float y, std::optional<Color> solid) {
    for (const Letter& letter : Wordmark) {
        Text& text = AddLabel(logo, letter.glyph, At(letter.x, y, 0, 0), letter.glyph, 100.0f,
                              solid.value_or(Color::Hex(letter.color)));
        text.style.outline = solid ? 14.5f : 1.0f;
        text.style.outlineColor = text.color;
    }
}

}  // namespace

SceneObject& BuildSplashScreen(Scene& scene) {
    auto& canvas = AddCanvas(scene);
    AddShape(canvas, "Backdrop", Whole(), Theme::SkyShape);

    auto& logo = AddWidget(canvas, "Logo", At(0, 0, 0, 0));
    AddIcon(logo, "logo", 0.0f, -110.0f, 250.0f);
    for (const Vec3& spark : {Vec3(-128, -170, 44), Vec3(124, -196, 30), Vec3(146, -70, 22)}) {
        AddIcon(logo, "spark", spark.x, spark.y, spark.z);
    }
    AddWordLayer(logo, 86.0f, Theme::White.lip);
    AddWordLayer(logo, 80.0f, Color::White());
    AddWordLayer(logo, 80.0f, std::nullopt);
    return canvas;
}

}  // namespace Content
