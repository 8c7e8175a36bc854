/*
 * Draws interface and world objects offscreen and judges them by the pixels they leave. What is
 * examined gets a pure colour, and a scan of the captured picture for that colour gives its bounds
 * and pixel count. The fixture supplies a canvas with a black background; a test adds to it,
 * captures, makes a change and captures again. Some tests compare draw calls or blurred edges
 * instead, and one hides the canvas to stand objects before a camera.
 */
#include "content/models/model.h"
#include "content/screens/kit/widget_kit.h"
#include "host/offscreen.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/world_text.h"
#include "pure_colors.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using namespace Content;

/// The pixels of one colour in a picture.
struct Ink {
    // Starts beyond any pixel, as high starts below any, so the first match sets both. Without a
    // match the bounds mean nothing, and only the count of 0 can be used.
    Vec2i low{1 << 20};
    Vec2i high{-1};
    int count = 0;

    Ink(const Host::Picture& picture, Color color) {
        const auto isInk = IsNear(color, 0.1f);
        for (int y = 0; y < picture.size.y; ++y) {
            for (int x = 0; x < picture.size.x; ++x) {
                // Alpha is set to 1 on the captured pixel so that only its colour decides.
                if (!isInk.Matches(picture.At({x, y}).WithAlpha(1.0f))) continue;
                low = glm::min(low, Vec2i(x, y));
                high = glm::max(high, Vec2i(x, y));
                ++count;
            }
        }
    }

    // Both bounds are inclusive, hence the 1: columns 70 to 369 are 300 wide.
    Vec2i Size() const { return high - low + 1; }
    Vec3 Centre() const { return {Vec2(low + high + 1) * 0.5f, 0.0f}; }
};

class InterfaceTest : public GameTest {
protected:
    // Captures anew at each call, so it shows every change made before it. To compare colours
    // within one picture, capture once and build each Ink from that.
    Ink InkOf(Color color) { return {screen.Capture(), color}; }

    Host::Offscreen screen;
    SceneObject& canvas = Spawn<Canvas>()->Owner();
    Image& background = AddShape(canvas, "Background", Whole(), Shape::Flat(Black));
};

TEST_F(InterfaceTest, TextIsCentredOutlinedAndKeptInsideItsBox) {
    Text& text = AddLabel(canvas, "Text", At(0, 0, 200, 100), "HOH", 60.0f, Red);
    text.style.outline = 5.0f;
    text.style.outlineColor = Green;
    const Ink letters = InkOf(Red);
    EXPECT_THAT(letters.Centre(), IsNear(Vec3(270, 480, 0), 1.5f));
    EXPECT_NEAR(letters.Size().y, 44, 2);
    // The outline adds 5 on the left and 5 on the right.
    EXPECT_NEAR(InkOf(Green).Size().x, letters.Size().x + 10, 2);

    text.SetText("HOH HOH HOH");
    // By default the text stays on one line and shrinks until it fits the width of 200, so its
    // height falls too.
    EXPECT_NEAR(InkOf(Red).Size().x, 195, 5);
    EXPECT_LT(InkOf(Red).Size().y, 30);

    // Wrapping keeps the full letter size: each line is one HOH, as wide as before, and two more
    // lines of 75 add 150. The text may then be taller than its box.
    text.style.fit = TextFit::Wrap;
    EXPECT_EQ(InkOf(Red).Size().x, letters.Size().x);
    EXPECT_NEAR(InkOf(Red).Size().y, letters.Size().y + 150, 2);
}

TEST_F(InterfaceTest, TheLitreUnitComesFromTheFallbackFont) {
    Text& text = AddLabel(canvas, "Text", Whole(), "毫", 100.0f, Red);
    const Ink dense = InkOf(Red);
    text.SetText("升");
    // Without the font, both would be the same empty box.
    EXPECT_GT(dense.count, InkOf(Red).count * 1.3f);
    // The ratio above would also hold if the second character drew nothing, so it needs a floor of
    // its own.
    EXPECT_GT(InkOf(Red).count, 500);
}

TEST_F(InterfaceTest, ShapesBlendInHierarchyOrderAndShowTheirFill) {
    // Centred on (270, 480), so it covers 70 to 470 across and 430 to 530 down.
    Image& bar = AddShape(canvas, "Bar", At(0, 0, 400, 100), {.radius = 40.0f});
    // An alpha far above 1 must blend as plain opaque, or the mix with the veil below would not be
    // half and half.
    bar.color = Red.WithAlpha(255.0f);
    // Three quarters of 400 leave 300 pixels, counted from the left edge.
    bar.SetFillAmount(0.75f);
    // A child is drawn over its parent: half green on red gives (0.5, 0.5, 0).
    AddShape(bar.Owner(), "Veil", At(0, 0, 20, 20), {}).color = Green.WithAlpha(0.5f);

    const Host::Picture picture = screen.Capture();
    EXPECT_EQ(Ink(picture, Red).low, Vec2i(70, 430));
    EXPECT_EQ(Ink(picture, Red).Size(), Vec2i(300, 100));
    // Five pixels in from both edges, but outside the rounded corner: its centre is (110, 470),
    // some 49 pixels away, and the radius is 40.
    EXPECT_THAT(picture.At({75, 435}), IsNear(Black));
    EXPECT_THAT(picture.At({270, 480}), IsNear(Color{0.5f, 0.5f, 0.0f, 1.0f}, 0.01f));

    // Outside the canvas's hierarchy the bar is no longer drawn.
    bar.GetTransform().SetParent(nullptr);
    EXPECT_EQ(InkOf(Red).count, 0);
}

TEST_F(InterfaceTest, PicturesAreMadeAnewForALargerScreenSoThatEdgesStaySharp) {
    AddIcon(canvas, "close", 0.0f, -100.0f, 60.0f).color = Red;
    AddLabel(canvas, "Text", At(0, 0, 100, 60), "X", 60.0f, Red);
    AddShape(canvas, "Disc", At(0, 100, 60, 60), Shape::Flat(Red, Theme::Round));
    const auto blurredPixels = [&] {
        // All is pure red on black, so a middling red value can only come from a softened edge.
        return std::ranges::count_if(screen.Capture().pixels,
                                     [](Color32 pixel) { return pixel.r > 25 && pixel.r < 230; });
    };
    const auto before = blurredPixels();
    game.Resize({1620, 2880});
    // Three times the edge; stretched pictures would blur nine times the pixels.
    EXPECT_LT(blurredPixels(), before * 4);
}

TEST_F(InterfaceTest, StaysWholeAndOneDrawCallWhenTheAtlasOverflows) {
    // The count with the background alone is the measure for every later frame.
    const int drawCalls = screen.Draw().drawCalls;
    // The sizes run from 800 to 807, so the icons differ and cannot all be served by one picture
    // of the same size.
    for (int i = 0; i < 8; ++i)
        AddIcon(canvas, "close", 0.0f, 0.0f, 800.0f + static_cast<float>(i)).color = Green;
    AddLabel(canvas, "Text", Whole(), "HOH", 60.0f, Red);
    const int letterPixels = InkOf(Red).count;
    EXPECT_GT(letterPixels, 1000);

    // The last height, 960, brings back the size at which the letters were counted, so the count
    // must match exactly.
    for (int height = 900; height <= 960; height += 10) {
        game.Resize({540, height});
        EXPECT_EQ(screen.Draw().drawCalls, drawCalls);
    }
    EXPECT_EQ(InkOf(Red).count, letterPixels);
}

TEST_F(InterfaceTest, WhatStandsInTheWorldShrinksWithDistanceAndHidesBehindModels) {
    // The canvas's black background would otherwise fill the screen.
    canvas.SetActive(false);
    Spawn<Camera>();
    const std::pair<const char*, BuildFunction> kinds[] = {
        {"text",
         [](SceneObject& root) {
             auto& text = root.Add<WorldText>();
             text.SetText("H");
             text.color = Red;
         }},
        {"sprite",
         [](SceneObject& root) {
             auto& renderer = root.Add<SpriteRenderer>();
             renderer.sprite = IconSprite("close");
             renderer.OwnMaterial().SetMainColor(Red);
         }},
        {"canvas",
         [](SceneObject& root) {
             auto& sign = root.Add<Canvas>();
             sign.space = Canvas::Space::World;
             sign.size = Vec2(1.0f);
             AddShape(root, "Face", Whole(), Shape::Flat(Red, 0.2f));
         }},
    };
    // Stands between the distances 20 and 40 used below, and is green so that it never counts as
    // ink.
    AddModel(SpawnObject("Wall", {0.0f, 0.0f, 30.0f}), "Slab", RoundedBox({4.0f, 4.0f, 1.0f}, 0.1f), Green);

    for (const auto& [name, build] : kinds) {
        SCOPED_TRACE(name);
        auto& object = Instantiate(name, build);
        const auto inkAt = [&](float distance) {
            object.transform.SetPosition({0.0f, 0.0f, distance});
            return InkOf(Red);
        };
        const Ink near = inkAt(10.0f);
        EXPECT_THAT(near.Centre(), IsNear(Vec3(270, 480, 0), 2.0f));
        // Twice the distance halves the height.
        EXPECT_NEAR(inkAt(20.0f).Size().y * 2, near.Size().y, 4);
        EXPECT_EQ(inkAt(40.0f).count, 0);
        // Must go before the next kind is built, or its red would be counted with the other's.
        object.DestroyNow();
    }
}

}  // namespace
}  // namespace Testing
