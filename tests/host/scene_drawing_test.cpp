/*
 * Builds small scenes in front of a fixed camera, draws them off screen and compares single pixels
 * with colours worked out by hand. The fixture supplies a 200 by 200 screen, a black backdrop and
 * a root object; a test puts cards or models under the root and reads pixels, and since a reading
 * captures the screen afresh, the scene can change between two of them. Two tests differ: one
 * checks the triangles of generated meshes without drawing, and the last starts the game anew with
 * whole stages and looks for pixels that nothing covers.
 */
#include "content/levels/scenery.h"
#include "content/models/model.h"
#include "content/scenes/stage.h"
#include "host/offscreen.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/lighting.h"
#include "pure_colors.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using namespace Content;

testing::Matcher<Color> Shows(Color expected) {
    return IsNear(expected, 0.02f);
}

/// A camera at the origin that looks along z into the dark; at z = 10 a unit is 10 pixels.
class SceneDrawingTest : public GameTest {
protected:
    SceneDrawingTest() {
        game.App().Surroundings().screenSize = {200, 200};
        lighting.backdropTop = lighting.backdropBottom = Black;
    }

    /// A square 4 across that faces the camera, with v running up.
    SceneObject& AddCard(Vec3 position, std::shared_ptr<Material> material) {
        return AddModel(root, "Card",
                        SharedMesh("Card",
                                   [] {
                                       return Plane({4.0f, 4.0f});
                                   }),
                        std::move(material), {.position = position, .rotation = {-90.0f, 0.0f, 0.0f}});
    }

    // Pixels count from the left and from the bottom, with the view's centre at (100, 100): a card
    // at (-5, 5, 10) is found around (50, 150).
    Color ColorAt(int x, int y) { return screen.Capture().At({x, y}); }

    Host::Offscreen screen;
    Lighting& lighting = Services::Get<Lighting>();
    Ref<Camera> camera = Spawn<Camera>([](Camera& each) { each.fieldOfView = 90.0f; });
    SceneObject& root = SpawnObject("Root");
};

TEST_F(SceneDrawingTest, NearHidesFarAndSeeThroughThingsBlendFromTheBack) {
    // Added out of depth order, so the result can't come from the order of creation. Red hides the
    // white cards behind it; half blue over it gives (0.5, 0, 0.5), and half green over that
    // (0.25, 0.5, 0.25). Blending green before blue would give (0.25, 0.25, 0.5).
    AddCard({0.0f, 0.0f, 8.0f}, FlatMaterial(Green.WithAlpha(0.5f)));
    AddCard({0.0f, 0.0f, 11.0f}, FlatMaterial(Palette::White));
    AddCard({0.0f, 0.0f, 10.0f}, FlatMaterial(Red));
    AddCard({0.0f, 0.0f, 9.0f}, FlatMaterial(Blue.WithAlpha(0.5f)));
    AddCard({0.0f, 0.0f, 12.0f}, DecalMaterial(Palette::White));
    EXPECT_THAT(ColorAt(100, 100), Shows({0.25f, 0.5f, 0.25f, 1.0f}));
}

TEST_F(SceneDrawingTest, EqualMeshesShareOneCallAndKeepTheirOwnPlaceAndColour) {
    const auto shared = FlatMaterial(Red);
    AddCard({-5.0f, 5.0f, 10.0f}, shared);
    AddCard({5.0f, 5.0f, 10.0f}, shared).Get<MeshRenderer>()->OwnMaterial().SetMainColor(Green);
    PropertyBlock block;
    block.SetColor("_BaseColor", Blue);
    AddCard({5.0f, -5.0f, 10.0f}, shared).Get<MeshRenderer>()->SetPropertyBlock(block);
    // Neither this card nor the next may add triangles: one is inactive, the other stands at x =
    // 50 while the view at z = 10 ends at x = 10. The three that remain have two triangles each,
    // hence the 6 below.
    AddCard({-5.0f, -5.0f, 10.0f}, shared).SetActive(false);
    AddCard({50.0f, 0.0f, 10.0f}, shared);

    EXPECT_THAT(ColorAt(50, 150), Shows(Red));
    EXPECT_THAT(ColorAt(150, 150), Shows(Green));
    EXPECT_THAT(ColorAt(150, 50), Shows(Blue));
    EXPECT_THAT(ColorAt(50, 50), Shows(Black));
    const Host::Offscreen::Cost cost = screen.Draw();
    EXPECT_EQ(cost.drawCalls, 1);
    EXPECT_EQ(cost.triangles, 6);
}

TEST_F(SceneDrawingTest, MovedVerticesAndScrolledStripesShowInTheNextFrame) {
    const auto striped = Striped(FlatMaterial(Red), 1.0f, Blue);
    Mesh& mesh = AddCard({0.0f, 0.0f, 10.0f}, striped).Get<MeshFilter>()->OwnMesh();
    EXPECT_THAT(ColorAt(100, 100), Shows(Blue));
    // 15 pixels up are 1.5 units of the card's 4, so v is about 0.875 here against 0.5 at the
    // centre, which is another stripe.
    EXPECT_THAT(ColorAt(100, 115), Shows(Red));

    striped->SetFloat("_Panner", 0.7f);
    EXPECT_THAT(ColorAt(100, 100), Shows(Red));
    EXPECT_THAT(ColorAt(100, 115), Shows(Blue));

    // A copy, so the drawn card keeps its width until SetVertices. It then reaches from pixel 40
    // to 160 instead of 80 to 120, and takes in pixel 150.
    std::vector<Vec3> wider(mesh.Vertices().begin(), mesh.Vertices().end());
    for (Vec3& vertex : wider) vertex.x *= 3.0f;
    EXPECT_THAT(ColorAt(150, 100), Shows(Black));
    mesh.SetVertices(wider);
    EXPECT_THAT(ColorAt(150, 100), Shows(Red));
}

TEST_F(SceneDrawingTest, EdgesAreSmoothedOverTheBackdropsGradient) {
    lighting.backdropTop = Blue;
    // The card's right edge lies at x = 2.05, halfway through pixel 120. At mid-height the
    // backdrop is (0, 0, 0.5), and its mean with red is (0.5, 0, 0.25).
    AddCard({0.05f, 0.0f, 10.0f}, FlatMaterial(Red));
    EXPECT_THAT(ColorAt(120, 100), Shows({0.5f, 0.0f, 0.25f, 1.0f}));
    EXPECT_THAT(ColorAt(10, 199), Shows(Blue));
}

TEST_F(SceneDrawingTest, TheSunLightsTheUpperLeftAndGlassShowsWhatIsInside) {
    const Placement ahead{.position = {0.0f, 0.0f, 10.0f}};
    AddModel(root, "Ball", std::make_shared<Mesh>(Sphere(3.0f, 32)), MatteMaterial(Color::Hex(0x808080)),
             ahead);
    const Color bare = ColorAt(100, 100);
    EXPECT_GT(ColorAt(88, 112).r, ColorAt(112, 88).r + 0.08f);

    AddModel(root, "Globe", std::make_shared<Mesh>(Sphere(5.0f, 32)), GlassMaterial(Blue, 0.85f, 0.6f),
             ahead);
    EXPECT_THAT(ColorAt(100, 100), IsNear(bare, 0.04f));
    // At this distance the ball reaches about 31 pixels from the centre and the globe about 58, so
    // pixel 136 sees glass with no ball behind it, and pixel 156 is close to the rim.
    EXPECT_GT(ColorAt(136, 100).r, 0.4f) << "the white far side";
    EXPECT_GT(ColorAt(156, 100).b, ColorAt(156, 100).r + 0.6f) << "the coloured edge";
}

TEST_F(SceneDrawingTest, EveryGeneratedShapeFacesOutwards) {
    const std::vector<std::pair<const char*, MeshData>> shapes{
        {"box", RoundedBox({1.0f, 2.0f, 3.0f}, 0.2f)},
        {"sharp box", RoundedBox({1.0f, 2.0f, 3.0f}, 0.0f)},
        {"sphere", Sphere(1.0f)},
        {"torus", Torus(1.0f, 0.2f)},
        {"cylinder", Cylinder(1.0f, 2.0f, 0.1f)},
        {"tube", Tube({{0, -1, 0}, {0, 1, 0}, {0.3f, 2, 0.2f}}, 0.3f)},
    };
    for (const auto& [name, shape] : shapes) {
        float volume = 0.0f;
        for (std::size_t i = 0; i < shape.triangles.size(); i += 3) {
            const auto corner = [&, &mesh = shape](int k) { return mesh.vertices[mesh.triangles[i + k]]; };
            const Vec3 front = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            ASSERT_GT(glm::dot(front, shape.normals[shape.triangles[i]]), 0.0f) << name;
            // Adds six times the signed volume between the triangle and the origin. The check
            // against the normals would pass if winding and normals were both turned inwards; the
            // sum over a closed shape would then be negative.
            volume += glm::dot(front, corner(0));
        }
        EXPECT_GT(volume, 0.0f) << name;
    }
}

TEST_F(SceneDrawingTest, TheSceneryFillsEveryScreenAllThroughTheGlideToTheTable) {
    for (const auto setting : {BuildWorkshopScenery, BuildRooftopScenery, BuildSeasideScenery}) {
        Stage stage;
        game.Start({.scenes = {{"Stage", [&](Scene& scene) {
                                    stage = BuildStage(scene);
                                    setting(scene.Add("Level"));
                                }}}});
        // Set once the scene is built, so that a gap in the scenery shows as exact black and is
        // counted.
        Services::Get<Lighting>().backdropTop = Services::Get<Lighting>().backdropBottom = Black;
        for (int tenth = 0; tenth <= 6; ++tenth) {
            game.Step(1, 0.1f);
            for (const Vec2i& size : {Vec2i(90, 210), Vec2i(320, 90)}) {
                game.App().Surroundings().screenSize = size;
                EXPECT_EQ(std::ranges::count(screen.Capture().pixels, Color32::From(Black)), 0)
                    << size.x << " wide, after " << tenth << " tenths of a second";
            }
            // Raised after the first captures, so round 0 sees the view before the glide and
            // rounds 1 to 6 follow it.
            stage.tableCamera->priority = 11;
        }
    }
}

}  // namespace
}  // namespace Testing
