/*
 * Checks where anchored widgets land on screens of several sizes, and that a position set through
 * the transform is kept as an offset from the anchor when the screen changes.
 */
#include "ui_fixture.h"

namespace Testing {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, WidgetsKeepToTheirEdgesAndProportionsOnAnyScreen) {
    auto& panel = AddRect(canvas, "Panel", {}, {}, Anchors::Stretch());
    AddRect(panel, "Top", {-200.0f, -50.0f}, {60.0f, 60.0f}, Anchors::At({0.5f, 1.0f})).Add<Selectable>();
    AddRect(panel, "Bottom", {0.0f, 80.0f}, {60.0f, 60.0f}, Anchors::At({0.5f, 0.0f}));

    // The scale is the smaller of width / 540 and height / 960. For 1600 x 480 that is 0.5, so
    // "Top" sits at 800 - 200 * 0.5 = 700 and 480 - 50 * 0.5 = 455, with sides of 30.
    const struct {
        Vec2i screen;
        Vec2 top;
        Vec2 bottom;
        float side;
    } cases[] = {
        {{1080, 2400}, {140, 2300}, {540, 160}, 120},
        {{1600, 480}, {700, 455}, {800, 40}, 30},
        {{540, 960}, {70, 910}, {270, 80}, 60},
    };
    // The second round resizes while the panel is inactive, so the layout must catch up when it is
    // shown again.
    for (const bool isHiddenMeanwhile : {false, true}) {
        for (const auto& each : cases) {
            panel.SetActive(!isHiddenMeanwhile);
            game.Resize(each.screen);
            panel.SetActive(true);
            EXPECT_EQ(CentreOf("Top"), each.top);
            EXPECT_EQ(CentreOf("Bottom"), each.bottom);
            EXPECT_EQ(WidgetNameAt(each.top + each.side * 0.49f), "Top");
            EXPECT_EQ(WidgetNameAt(each.top + Vec2(each.side * 0.51f, 0.0f)), "");
        }
    }
}

TEST_F(LayoutTest, AMoveByTheTransformOutlastsAResize) {
    auto& alert = AddRect(canvas, "Alert", {}, {60.0f, 60.0f}, Anchors::At({0.5f, 1.0f}));
    alert.transform.SetLocalPosition(alert.transform.LocalPosition() + Vec3(10.0f, -100.0f, 0.0f));
    game.Resize({540, 1200});
    EXPECT_EQ(CentreOf("Alert"), Vec2(280.0f, 1100.0f));
}

}  // namespace
}  // namespace Testing
