/*
 * Draws a disc of paint on a small offscreen screen and judges it by the share of red or blue
 * pixels around a point. The fixture sets up the backdrop, the camera and an empty object; a test
 * gives that object its mesh and material and, for poured paint, a container, a solver and a
 * target. The paint then changes as game time passes or when it is cleared, and each measurement
 * captures the screen anew.
 */
#include "content/models/model.h"
#include "host/offscreen.h"
#include "platform/fluid/fluid_container.h"
#include "platform/fluid/fluid_solver.h"
#include "platform/fluid/fluid_target.h"
#include "platform/fluid/paint_surface.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/lighting.h"
#include "support/test_game.h"

namespace Testing {
namespace {

constexpr Color RedPaint = Color::Hex(0xF2384A);
constexpr Color BluePaint = Color::Hex(0x2E7CF6);

/// A disc of paint that fills most of a small screen, against green.
class LiquidDrawerTest : public GameTest {
protected:
    LiquidDrawerTest() {
        game.App().Surroundings().screenSize = {120, 120};
        auto& lighting = Services::Get<Lighting>();
        lighting.backdropTop = lighting.backdropBottom = Color::Hex(0x00FF00);
        Spawn<Camera>()->GetTransform().SetPosition({0.0f, 0.0f, -6.0f});
        disc.transform.SetRotation(Euler({0.0f, 180.0f, 0.0f}));
    }

    /// The share of the pixels round that one that are plainly red, or plainly blue.
    float ShareOf(Color color, Vec2i centre, int reach) {
        const Host::Picture picture = screen.Capture();
        int count = 0;
        // Runs from -reach to reach - 1, so the square holds 4 * reach * reach pixels. It must lie
        // within the picture.
        for (int y = -reach; y < reach; ++y) {
            for (int x = -reach; x < reach; ++x) {
                const Color pixel = picture.At(centre + Vec2i(x, y));
                // Red leads blue by 0.66 in RedPaint, and blue leads by 0.78 in BluePaint, which
                // leaves room for shading. The green backdrop has no lead and counts for neither.
                count += (color == RedPaint ? pixel.r - pixel.b : pixel.b - pixel.r) > 0.3f;
            }
        }
        return static_cast<float>(count) / static_cast<float>(4 * reach * reach);
    }

    Host::Offscreen screen;
    SceneObject& disc = SpawnObject("Paint");
};

TEST_F(LiquidDrawerTest, PouredPaintShowsWhereItLiesOnOpaqueBasePaintUntilCleared) {
    const auto material = MakeLiquidMaterial();
    // The low alpha must not show: blended at a quarter, red would lead by only 0.16 and fail the
    // threshold in ShareOf.
    for (const auto name : {LiquidProperty::Liquid, LiquidProperty::Foam, LiquidProperty::Tint}) {
        material->SetColor(name, RedPaint.WithAlpha(0.25f));
    }
    Content::ShowMesh(disc, MakePaintDisc(1.0f), material);
    auto& container = disc.Add<FluidContainer>();
    container.hasBasePaint = true;
    disc.Add<FluidSolver>().container = container;
    EXPECT_GT(ShareOf(RedPaint, {60, 60}, 30), 0.9f);

    // At 0.4 it appears 21 pixels from the centre, at (81, 81).
    auto& needle = SpawnObject("Needle", {0.4f, 0.4f, 0.0f}).Add<FluidTarget>();
    needle.color = BluePaint;
    needle.flow = 0.6f;
    container.AddTarget(needle);
    game.Wait(0.5f);
    EXPECT_GT(ShareOf(BluePaint, {81, 81}, 5), 0.7f);
    // The mirrored spot stays red, so the paint lies only where it was poured.
    EXPECT_GT(ShareOf(RedPaint, {39, 39}, 8), 0.7f);

    container.Clear();
    // No time passes before this capture, as the needle is still attached and could pour again.
    EXPECT_GT(ShareOf(RedPaint, {81, 81}, 5), 0.7f);
}

TEST_F(LiquidDrawerTest, StillPaintTakesTheMainColour) {
    const auto material = MakeStillPaintMaterial(RedPaint);
    Content::ShowMesh(disc, MakePaintDisc(1.0f), material);
    // Set after the mesh is shown, so the drawn material must follow later changes, again without
    // its alpha.
    material->SetMainColor(BluePaint.WithAlpha(0.25f));
    EXPECT_GT(ShareOf(BluePaint, {60, 60}, 30), 0.9f);
}

}  // namespace
}  // namespace Testing
