/*
 * Builds the pump, the press and the plot for the press out of shared parts. A pallet is a mat
 * with a trigger and a storage, and a bulk is the solid machine with its sign and spout. The
 * builders join these to a building component and to the producers, currencies and limits of the
 * economy. The same root origin is kept throughout, with the pallets around it and the bulk
 * behind, so the press fits the place of its plot.
 */
#include "examples/idle/machines.h"

#include "content/models/model.h"
#include "examples/idle/economy.h"
#include "examples/idle/signs.h"
#include "examples/idle/units.h"
#include "idle/buildings/crafter_building.h"
#include "idle/objects/place_slot.h"
#include "platform/physics/box_collider.h"

namespace Examples {
namespace {

using namespace OvridGame::IdleSystem;

constexpr float PadSize = 2.1f;
// The bulk is 1.9 deep, so its front is at z 1.55, while the mat ends at 1.05. That leaves a gap
// of 0.5 between them.
constexpr float BulkZ = 2.5f;
constexpr Color DropPad = Color::Hex(0xBFE0FF);
constexpr Color CoinPad = Color::Hex(0xFFF0B0);

/// A mat that is low enough to walk over, and the trigger above it.
void AddPad(SceneObject& look, SceneObject& trigger, Color color) {
    MeshBuilder pad;
    // The scale flattens the rounded shapes: the white rim becomes 0.5 * 0.2 = 0.1 high and the
    // coloured middle 0.4 * 0.35 = 0.14, so the middle stands out above the rim and the two faces
    // do not flicker.
    pad.Add(RoundedBox({PadSize, 0.5f, PadSize}, 0.25f), Palette::White, {.scale = {1.0f, 0.2f, 1.0f}});
    pad.Add(RoundedBox({PadSize - 0.24f, 0.4f, PadSize - 0.24f}, 0.2f), color,
            {.scale = {1.0f, 0.35f, 1.0f}});
    AddModel(look, "Pad", pad.Build());

    auto& box = trigger.Add<BoxCollider>();
    box.isTrigger = true;
    // Narrower than the mat by 0.4 on each side, so that brushing its rim does not count as
    // standing on it.
    box.size = {PadSize - 0.8f, 2.0f, PadSize - 0.8f};
}

/// Its name is also its key in the save.
template <class Kind>
Kind& AddPallet(SceneObject& parent, const std::string& name, float x, Currency& currency, Color color) {
    auto& pallet = parent.AddChild(name, {.position = {x, 0.0f, 0.0f}});
    AddPad(pallet, pallet, color);
    pallet.Add<OvridGame::Utilities::UniqueId>().uniqueId = name;

    auto& storage = pallet.Add<Kind>();
    storage.data = {.currency = currency, .storage = Economy::Pallet()};
    storage.storageStartPoint = pallet.AddChild("Stack", {.position = {-0.62f, 0.08f, -0.5f}}).transform;
    // The stack starts at x -0.62 and is spaced by 0.62, so a row of three is centred on the
    // pallet. Layers of 3 x 2 take the limit of twelve in two layers.
    storage.storageDimension = {3, 2};
    storage.storageOffsetMultiplier = {0.62f, UnitHeight};
    storage.jumpPower = 1.2f;
    storage.jumpDuration = 0.3f;
    return storage;
}

/// The solid body of a machine, with its sign above and the point where its units come out.
void AddBulk(Buildings::ProducerBuilding& building, const MeshData& shape, float width) {
    auto& bulk = AddModel(building.Owner(), "Bulk", shape, Palette::White, {.position = {0.0f, 0.0f, BulkZ}});
    bulk.Add<BoxCollider>().size = {width, 4.0f, 1.9f};
    AddBlobShadow(bulk, {0.0f, 0.01f, 0.0f}, {width * 0.75f, 1.5f}, Palette::TableShadow);
    building.processUI = AddProgressSign(bulk, {0.0f, 4.0f, 0.0f});
    // At z 2.5 - 1 = 1.5 in the root's space, just in front of the solid box, so that units come
    // out on the pallet's side.
    building.resourcesSpawnPoint = bulk.AddChild("Spout", {.position = {0.0f, 0.7f, -1.0f}}).transform;
}

MeshData PumpShape() {
    // The pipe leaves the body towards -z, where the pallet is, and then bends down.
    const std::vector<Vec3> spout{
        {0.0f, 0.95f, -0.6f}, {0.0f, 0.95f, -1.05f}, {0.0f, 0.85f, -1.25f}, {0.0f, 0.6f, -1.3f}};
    return MeshBuilder()
        .Add(Cylinder(0.95f, 1.2f, 0.2f, 24), Palette::Violet)
        .Add(Torus(0.72f, 0.13f), Palette::Gold, {.position = {0.0f, 1.25f, 0.0f}})
        .Add(Sphere(0.85f, 24), Palette::Blue, {.position = {0.0f, 1.8f, 0.0f}})
        .Add(Cylinder(0.28f, 0.22f, 0.08f), Palette::Gold, {.position = {0.0f, 2.58f, 0.0f}})
        .Add(Tube(spout, 0.17f, 10), Palette::Steel)
        .Build();
}

MeshData PressShape() {
    MeshBuilder press;
    press.Add(RoundedBox({3.4f, 0.9f, 1.9f}, 0.25f), Palette::Violet, {.position = {0.0f, 0.45f, 0.0f}});
    press.Add(RoundedBox({3.0f, 0.5f, 0.8f}, 0.22f), Palette::Green, {.position = {0.0f, 2.6f, 0.3f}});
    // The columns run from y 0.8 to 2.5, and so end inside the base, whose top is at 0.9, and the
    // head, whose underside is at 2.35. No gap shows at either end.
    for (const float x : {-1.15f, 1.15f})
        press.Add(Cylinder(0.17f, 1.7f), Palette::Steel, {.position = {x, 0.8f, 0.3f}});
    press.Add(Cylinder(0.14f, 0.9f), Palette::Steel, {.position = {0.0f, 1.6f, 0.2f}});
    // The stamp ends at y 1.45 and the plate below it tops out at 1.08, which leaves room for the
    // units between them.
    press.Add(Cylinder(0.5f, 0.35f, 0.1f, 20), Palette::Red, {.position = {0.0f, 1.45f, 0.1f}});
    press.Add(Cylinder(0.62f, 0.2f, 0.08f, 20), Palette::Gold, {.position = {0.0f, 0.88f, 0.0f}});
    return press.Build();
}

}  // namespace

void BuildPump(SceneObject& root) {
    auto& pump = root.Add<Buildings::ProducerBuilding>();
    pump.producer = Economy::Pump();
    // The name is a key in the save, so renaming the pallet would cut it off from what was saved.
    pump.outputStorage = AddPallet<OutputStorage>(root, "PumpOutput", 0.0f, Economy::Drop(), DropPad);
    AddBulk(pump, PumpShape(), 1.9f);
}

void BuildPress(SceneObject& root) {
    // The pallets stand 1.3 to either side. Each mat is 2.1 wide, which keeps 0.5 free between
    // them.
    auto& input = AddPallet<InputStorage>(root, "PressInput", -1.3f, Economy::Drop(), DropPad);
    input.consumingCurrency = Economy::Drop();

    auto& press = root.Add<Buildings::CrafterBuilding>();
    press.producer = Economy::Press();
    press.inputStorages = {input};
    press.outputStorage = AddPallet<OutputStorage>(root, "PressOutput", 1.3f, Economy::Coin(), CoinPad);
    // On the plate under the stamp. It is a child of the root and not of the bulk, so `BulkZ` has
    // to be added here.
    press.resourcesTakePoint = root.AddChild("Anvil", {.position = {0.0f, 1.05f, BulkZ - 0.2f}}).transform;
    AddBulk(press, PressShape(), 3.4f);
}

void BuildPressSlot(SceneObject& root) {
    auto& slot = root.Add<Objects::Slots::PlaceSlot>();
    slot.uniqueId = "PressSlot";
    slot.data.producer = Economy::Press();
    // The container holds all that is seen of the plot. The slot itself and the trigger are on the
    // root, outside it.
    slot.container = root.AddChild("Plot");

    auto& site = slot.container->AddChild("Site");
    AddPad(site, root, Color::Hex(0x9BEE98));
    slot.constructionBuilding = site.Add<Buildings::ConstructionBuilding>();
    slot.constructionBuilding->constructionUI = AddPriceSign(site, {0.0f, 0.8f, 1.9f});
    // The entry point is the transform of the sign, so the sign must have been made first.
    slot.constructionBuilding->entryPoint = slot.constructionBuilding->constructionUI->GetTransform();
    slot.constructionBuilding->jumpPower = 1.0f;
    slot.constructionBuilding->jumpDuration = 0.25f;
}

}  // namespace Examples
