#include "examples/idle/units.h"

#include "content/models/model.h"
#include "examples/idle/economy.h"
#include "idle/objects/resource_item.h"
#include "platform/physics/sphere_collider.h"

namespace Examples {
namespace {

using OvridGame::IdleSystem::Objects::ResourceItem;

/// One material for all units, so that a stack is drawn in one call.
struct UnitLook : Service {
    std::shared_ptr<Material> material = PaintMaterial();
};

void BuildUnit(SceneObject& root, Economy::Currency& currency, const std::function<MeshData()>& shape) {
    ShowMesh(root, SharedMesh(currency.Path(), shape), Services::Get<UnitLook>().material);
    auto& item = root.Add<ResourceItem>();
    item.currency = currency;
    item.followLerp = 25.0f;
}

MeshData DropShape() {
    constexpr float radius = 0.27f;
    std::vector<Vec2> profile = Arc({0.0f, radius}, radius, -90.0f, 20.0f, 5);
    profile.insert(profile.end(), {{0.15f, 0.57f}, {0.05f, 0.78f}, {0.0f, 0.84f}});
    // Lighter towards the tip, so that the drops of a stack stand apart.
    const auto shade = [](Vec3 at) {
        return Lerp(Palette::Blue, Color::Hex(0x8FE3FF), InverseLerp(0.2f, 0.9f, at.y));
    };
    return MeshBuilder().Add(Lathe(profile, 14), shade).Build();
}

MeshData CoinShape() {
    return MeshBuilder()
        .Add(Cylinder(0.3f, 0.34f, 0.08f, 14), Palette::Gold)
        .Add(Disc(0.18f, 14), Color::Hex(0xF7A814), {.position = {0.0f, 0.35f, 0.0f}})
        .Build();
}

}  // namespace

void BuildDrop(SceneObject& root) {
    BuildUnit(root, Economy::Drop(), DropShape);
}

void BuildCoin(SceneObject& root) {
    BuildUnit(root, Economy::Coin(), CoinShape);
}

void BuildLooseDrop(SceneObject& root) {
    BuildDrop(root);
    root.transform.SetLocalScale(Vec3(1.3f));  // Easier to spot. A stack shrinks it to size.
    root.Get<ResourceItem>()->isInOutside = true;
    root.Add<SphereCollider>().isTrigger = true;
}

}  // namespace Examples
