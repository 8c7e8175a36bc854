/*
 * Plays the shipped game through pointer input to check the containers, the syringe's reach and
 * the SVG outline reader. The fixture writes a preference file, starts the game and keeps
 * references to the factory and the syringe, which the two game tests share. Both must go to the
 * table before the syringe can be dragged. The container test then aims, injects and sells for
 * each entry, while the SVG test needs no game at all.
 */
#include <set>

#include "content/containers/svg_outline.h"
#include "game/liquid_area/liquid_factory.h"
#include "game/liquid_area/liquid_object.h"
#include "game/liquid_area/syringe.h"
#include "platform/fluid/fluid_container.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "support/shipped_game.h"

namespace Testing {
namespace {

using namespace Game::Scripts::Mixora;

class ContainersTest : public ShippedGameTest {
protected:
    ContainersTest() {
        // Written before Play, so that the run starts with this value.
        game.WriteFile("preferences.json", R"({"litter_key":5000.0})");
        Play();
        shop = FindOfType<LiquidArea::LiquidFactory>();
        syringe = FindOfType<Syringe>();
    }

    void GoToTable() {
        TapAt(Controls::Fill);
        game.Wait(1.0f);
    }

    static const Mesh& MeshOf(const Component& piece) {
        return *piece.Owner().Get<MeshRenderer>()->DrawnMesh();
    }
    static Vec2 OnScreen(Vec3 world) { return Vec2(Camera::Main()->WorldToScreenPoint(world)); }

    /// Drags with the pointer until the syringe stands over the chamber's thickest place.
    void AimAt(const FluidContainer& chamber) {
        // Thickness is read as the largest z among the mesh's own vertices. The target keeps that
        // vertex's x and y but sets z to 0, so the drag ends over the chamber's local base plane.
        // The drag starts at the syringe's current place, so chambers can be aimed at one after
        // another.
        const Vec3 top =
            std::ranges::max(MeshOf(chamber).Vertices(), {}, [](const Vec3& vertex) { return vertex.z; });
        game.Drag(OnScreen(syringe->GetTransform().Position()),
                  OnScreen(chamber.GetTransform().TransformPoint({top.x, top.y, 0.0f})));
        game.Step(2);
    }

    Ref<LiquidArea::LiquidFactory> shop;
    Ref<Syringe> syringe;
};

/// Every edge of a closed surface that faces one way is run along as often in each direction.
bool IsClosed(const Mesh& mesh) {
    // A multiset, because the same directed edge may occur more than once and the counts have to
    // match.
    std::multiset<std::pair<std::uint32_t, std::uint32_t>> edges;
    const auto corners = mesh.Triangles();
    for (std::size_t i = 0; i < corners.size(); ++i)
        edges.emplace(corners[i], corners[i - i % 3 + (i + 1) % 3]);
    return std::ranges::all_of(edges, [&](const auto& edge) {
        return edges.count({edge.second, edge.first}) == edges.count(edge);
    });
}

TEST_F(ContainersTest, EachIsHitAtOnceFillsChamberByChamberAndSells) {
    GoToTable();
    const Vec3 start = syringe->GetTransform().Position();
    const float load = syringe->syringeInjectDuration;
    ASSERT_EQ(shop->liquidItemProps.size(), 18U);

    for (const auto& entry : shop->liquidItemProps) {
        SCOPED_TRACE(entry.liquidObjectItem->liquidName);
        shop->SetActiveLiquidObjectItem(false, entry.index, true);
        // Undoes the drags made for the previous container, so each one is tried from the same
        // starting place.
        syringe->GetTransform().SetPosition(start);
        game.Step(3);
        EXPECT_EQ(syringe->SyringeStatus(), SyringeStatus::Ejectible);

        const auto chambers = shop->liquidObject->vescoContainers;
        for (const auto& chamber : chambers) {
            EXPECT_TRUE(IsClosed(MeshOf(*chamber)));
            // Checked before this chamber is injected, so paint that strayed while an earlier
            // chamber was filling shows up here.
            EXPECT_EQ(chamber->FilledShare(), 0.0f) << "paint meant for another chamber";
            AimAt(*chamber);
            PressWidget(game, "EjectButton");
            // The button is still held from the press above and is released only once the chamber
            // is over 97% full or the further wait of six loads has run out.
            game.Wait(1.5f * load);
            EXPECT_TRUE(game.WaitUntil([&] { return chamber->FilledShare() > 0.97f; }, 6.0f * load));
            game.Release();
        }

        const float money = Money();
        TapAt(Controls::SellContainer);
        // A lower bound of one full load, since containers take different numbers of loads to
        // fill.
        EXPECT_GE(Money(), money + syringe->fullSyringePrice);
        for (const auto& chamber : chambers) EXPECT_EQ(chamber->FilledShare(), 0.0f);
    }
}

TEST_F(ContainersTest, TheSyringeIsDraggedOnlyAtTheTableAndStaysOnTheScreen) {
    const Vec3 start = syringe->GetTransform().Position();
    game.Drag(LayoutPoint(270, 480), LayoutPoint(400, 600));
    EXPECT_THAT(syringe->GetTransform().Position(), IsNear(start));

    GoToTable();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(540, 0), Vec2(540, 960), Vec2(0, 960)}) {
        for (int pull = 0; pull < 2; ++pull)
            game.Drag(LayoutPoint(270, 480), LayoutPoint(corner.x, corner.y));
        // Without this the bounds below would also hold for a syringe that had never moved.
        EXPECT_GT(glm::distance(syringe->GetTransform().Position(), start), 1.0f);

        Vec2 farthest;
        for (const auto& piece : syringe->syringeModel->Owner().GetAllInChildren<MeshRenderer>()) {
            for (const Vec3& vertex : MeshOf(*piece).Vertices()) {
                const Vec2 pixel = OnScreen(piece->GetTransform().TransformPoint(vertex));
                // Keeps the largest distance from the middle of the 540 by 960 layout on each
                // axis, so one limit of 270 and one of 480 cover all four edges.
                farthest = glm::max(farthest, glm::abs(pixel - LayoutPoint(270, 480)));
            }
        }
        EXPECT_LE(farthest.x, 270.0f);
        EXPECT_LE(farthest.y, 480.0f);
    }
}

TEST(SvgOutlineTest, RefusesWhatItWouldDrawWrongly) {
    // Each case is wrapped in its own svg element. Among them are a path that opens with L, an L
    // with one coordinate, an arc with radii 9 and 5 and an ellipse without ry. The last literal
    // needs the longer delimiter because its text contains a bracket followed by a quote.
    for (const char* content :
         {"", R"(<rect width="9" height="9"/>)", R"(<path d="M0 0l9 9H0Z"/>)", R"(<path d="L0 0 9 9"/>)",
          R"(<path d="M0 0L9"/>)", R"(<path d="M0 0A9 5 0 0 1 9 9Z"/>)", R"(<ellipse cx="5" cy="5" rx="5"/>)",
          R"-(<ellipse cx="5" cy="5" rx="5" ry="5" transform="scale(2)"/>)-"}) {
        EXPECT_THROW(Content::ReadSvgOutlines(fmt::format(R"(<svg width="100">{}</svg>)", content)),
                     std::runtime_error)
            << content;
    }
}

}  // namespace
}  // namespace Testing
