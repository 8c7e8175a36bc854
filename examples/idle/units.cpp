#include "examples/idle/units.h"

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

}  // namespace

MeshData DropShape() {
    std::vector<Vec2> profile = Arc({}, 1.0f, -90.0f, 30.0f, 5);
    profile.insert(profile.end(), {{0.42f, 1.15f}, {0.12f, 1.62f}, {0.0f, 1.7f}});
    return Lathe(profile, 12);
}

void BuildDrop(SceneObject& root) {
    BuildUnit(root, Economy::Drop(), [] {
        return MeshBuilder()
            .Add(DropShape(), Palette::Blue, {.position = {0.0f, 0.27f, 0.0f}, .scale = Vec3(0.27f)})
            .Build();
    });
}

void BuildCoin(SceneObject& root) {
    BuildUnit(root, Economy::Coin(), [] {
        return MeshBuilder()
            .Add(Cylinder(0.3f, 0.34f, 0.08f, 14), Palette::Gold)
            .Add(Disc(0.18f, 14), Color::Hex(0xF7A814), {.position = {0.0f, 0.35f, 0.0f}})
            .Build();
    });
}

void BuildLooseDrop(SceneObject& root) {
    BuildDrop(root);
    root.transform.SetLocalScale(Vec3(1.3f));  // Easier to spot. A stack shrinks it to size.
    root.Get<ResourceItem>()->isInOutside = true;
    root.Add<SphereCollider>().isTrigger = true;
}

}  // namespace Examples
