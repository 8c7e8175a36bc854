/*
 * Builds the still surroundings of the table under one parent, from flat pictures for the wall,
 * planks and cloth and from meshes for what has depth. Heights on the table start from `TopY`, and
 * flat layers are kept apart by small steps: the mat's shadow lies 0.004 above the planks and the
 * blob shadows 0.006. Pots and splashes come from lists of places, sizes and colours, and share
 * one way of casting a shadow.
 */
#include "content/table/table_scenery.h"

#include "content/models/flat_picture.h"
#include "content/models/model.h"
#include "content/models/paint_pot.h"

namespace Content {
namespace {

// The room reaches from where the works' setting ends to beyond the edge of the widest screen.
constexpr float Left = -16.0f;
constexpr float Right = 24.0f;
constexpr float Front = -9.0f;
constexpr float WallZ = 4.7f;
constexpr float TopY = -0.08f;

void AddWall(SceneObject& parent) {
    const Shading paint = Gradient(0.1f, Color::Hex(0xDDEEFF), 3.6f, Palette::Sky);
    FlatPicture wall;
    // Split at 3.6, the height where the gradient ends: the lower rectangle holds the whole blend
    // and the upper one lies beyond it.
    wall.Fill(Rectangle({Left, TopY}, {Right, 3.6f}), paint)
        .Fill(Rectangle({Left, 3.6f}, {Right, 12.0f}), paint);
    wall.Hang(parent, "Wall", WallZ);

    // The partition hides where the two rooms meet, and the ends of the conveyor and the cross pipe.
    MeshBuilder trim;
    // Boxes are placed by their centres, hence the halved sums: the skirting is 40 long around x
    // 4, and the rail on the left is 13.7 long around z -2.15. The rail's top comes to -0.55 + 0.6
    // = 0.05, a little above the planks.
    trim.Add(RoundedBox({Right - Left, 0.36f, 0.3f}, 0.04f, 1), Palette::White,
             {.position = {(Left + Right) / 2.0f, TopY, WallZ}})
        .Add(RoundedBox({0.9f, 14.0f, 7.0f}, 0.15f), Palette::BucketRim, {.position = {Left, 5.0f, 1.6f}})
        .Add(RoundedBox({0.6f, 1.2f, WallZ - Front}, 0.12f), Palette::BucketRim,
             {.position = {Left, -0.55f, (WallZ + Front) / 2.0f}});
    AddModel(parent, "Trim", std::make_shared<Mesh>(trim.Build()), MatteMaterial());
}

void AddPlanks(SceneObject& parent) {
    constexpr float Width = 1.435f;
    constexpr float Joint = 0.03f;
    FlatPicture top;
    for (int plank = 0; plank < 10; ++plank) {
        // The near edge of the plank, counted from the wall towards the player: 4.11 for the first
        // and 4.11 - 9 * 1.435 = -8.805 for the last. The first would reach 5.545, so its far edge
        // is cut off at the wall.
        const float near = 4.11f - Width * plank;
        const Color wood = Color::Hex(plank % 2 == 0 ? 0xFFE3C3 : 0xFFE8CD);
        // The plank begins where its joint ends, so the two rectangles share an edge and do not
        // overlap in the same plane.
        top.Fill(Rectangle({Left, near + Joint}, {Right, std::min(near + Width, WallZ)}), wood)
            .Fill(Rectangle({Left, near}, {Right, near + Joint}), Color::Hex(0xF8DAB7));
    }
    top.Lay(parent, "Planks", TopY);
}

void AddMat(SceneObject& parent) {
    constexpr float Radius = 2.46f;
    constexpr int Segments = 64;
    constexpr int Stitches = 48;
    auto& mat = parent.AddChild("Mat", {.position = {0.0f, 0.0f, 0.62f}});

    FlatPicture cloth;
    // The stitches go on the next layer, since they lie within the ellipse and would otherwise
    // share its plane.
    cloth.Fill(Ellipse({}, Vec2(Radius), Segments), Color::Hex(0xB3ABF4)).NextLayer();
    for (int stitch = 0; stitch < Stitches; ++stitch) {
        // Each stitch has 360 / 48 = 7.5 degrees to itself and covers 4.2 of them, which leaves a
        // gap of 3.3.
        const float from = 360.0f * stitch / Stitches;
        const Contour inner = Arc({}, 2.28f, from, from + 4.2f, 1);
        const Contour outer = Arc({}, 2.32f, from, from + 4.2f, 1);
        // The corners run in along one end and back along the other, so the outline does not cross
        // itself.
        cloth.Fill({inner[0], outer[0], outer[1], inner[1]}, Color::Hex(0xDAD6FF));
    }
    cloth.Lay(mat, "Cloth", -0.002f);

    // The profile climbs from the table at radius 2.61 and turns inwards to 2.45. That is 0.01
    // inside the edge of the cloth and 0.012 above it, so no gap shows between the two.
    const Contour hem = RoundCorners({{2.61f, TopY}, {2.61f, 0.01f}, {Radius - 0.01f, 0.01f}}, 0.06f);
    AddModel(mat, "Hem", std::make_shared<Mesh>(Lathe(hem, Segments)), MatteMaterial());

    // A ring, since the mat would hide the middle of a disc.
    const auto fading = [](Vec3 point) {
        // Clear at the outer radius of 2.85 and full at 2.4; halfway, at 2.625, the alpha is 0.5.
        // The ring lies at height 0, so the length of the point is its radius.
        return Palette::White.WithAlpha(InverseLerp(2.85f, 2.4f, glm::length(point)));
    };
    const MeshData ring = MeshBuilder().Add(Lathe({{2.85f, 0.0f}, {2.4f, 0.0f}}, 32), fading).Build();
    // Moved aside by about 0.16, which brings the ring's inner edge to 2.56 at the furthest. That
    // is still under the hem at 2.61; a larger shift would uncover the hole.
    AddModel(mat, "Shadow", std::make_shared<Mesh>(ring), ShadowMaterial(Palette::TableShadow),
             {.position = {0.1f, TopY + 0.004f, -0.12f}});
}

/// Something round that stands on the table.
struct Prop {
    // The x and z on the table; the height is added where the prop is placed.
    Vec2 place;
    // A scale for a pot, but the radius itself for a splash, whose dome has radius 1.
    float size;
    Color color;
};

void AddShadowOf(SceneObject& parent, const Prop& prop, float radius) {
    const Vec2 center = prop.place + Vec2(0.25f, -0.1f) * radius;
    AddBlobShadow(parent, {center.x, TopY + 0.006f, center.y}, Vec2(radius * 1.4f), Palette::TableShadow);
}

// In both lists, those further than 3 from the middle are for wide screens.
void AddPots(SceneObject& parent) {
    for (const Prop& pot : {Prop{{-2.15f, 3.2f}, 1.0f, Palette::Blue},
                            {{-1.04f, 3.88f}, 0.76f, Palette::Orange},
                            {{2.27f, 3.2f}, 1.0f, Palette::Red},
                            {{-5.4f, 2.2f}, 1.35f, Palette::Gold},
                            {{-6.7f, 3.4f}, 0.9f, Palette::Red},
                            {{5.0f, 3.4f}, 0.85f, Palette::Cyan},
                            {{6.2f, 1.4f}, 1.35f, Palette::Green}}) {
        AddPaintPot(parent, pot.color,
                    {.position = {pot.place.x, TopY, pot.place.y}, .scale = Vec3(pot.size)});
        AddShadowOf(parent, pot, pot.size * 0.5f);
    }
}

void AddSplashes(SceneObject& parent) {
    // One dome of radius 1 serves all the splashes, which differ in scale and material. The
    // flatter y scale below makes a splash of size 0.26 about 0.16 high.
    const auto dome = SharedMesh("Splash", [] { return Lathe(Arc({}, 1.0f, 0.0f, 90.0f, 5), 18); });
    for (const Prop& splash : {Prop{{-2.0f, -2.35f}, 0.26f, Palette::Blue},
                               {{-1.5f, -2.13f}, 0.13f, Palette::Red},
                               {{-1.6f, -2.62f}, 0.1f, Palette::Blue},
                               {{-2.25f, -1.83f}, 0.1f, Palette::Cyan},
                               {{-5.0f, -0.4f}, 0.22f, Palette::Gold},
                               {{-5.5f, -0.1f}, 0.1f, Palette::Orange},
                               {{4.8f, -1.3f}, 0.28f, Palette::Green},
                               {{5.35f, -0.9f}, 0.12f, Palette::Cyan}}) {
        AddModel(parent, "Splash", dome, PaintMaterial(splash.color),
                 {.position = {splash.place.x, TopY, splash.place.y},
                  .scale = Vec3(1.0f, 0.6f, 1.0f) * splash.size});
        AddShadowOf(parent, splash, splash.size);
    }
}

}  // namespace

void BuildTableScenery(SceneObject& parent) {
    AddWall(parent);
    AddPlanks(parent);
    AddMat(parent);
    AddPots(parent);
    AddSplashes(parent);
}

}  // namespace Content
