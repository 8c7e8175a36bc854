/*
 * Starts a game whose one scene holds an inventory, with two currencies and a mine as assets, and
 * offers helpers that put storages and a player into that world. AddAssets fills gem, log and mine
 * while the game starts, so they are set before a test's body runs. The player and its stack stay
 * null until SpawnPlayer is called, which Enter and Leave rely on. ComeBackAfter ends the run and
 * begins another, so a test must spawn its world again after it.
 */
#pragma once

#include <string>

#include "idle/inventory/idle_inventory.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/output_storage.h"
#include "idle/storages/player_storage.h"
#include "platform/assets/resources.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "support/test_game.h"

namespace Testing {

using namespace OvridGame::IdleSystem;
using Objects::IdlePlayer;
using Objects::ResourceItem;

/// A bare economy with an inventory that has loaded, and the pieces to build a world from.
/// Triggers stand at the origin; the player comes from afar and is put on them.
class IdleTest : public GameTest {
protected:
    IdleTest() {
        game.Start(
            {.loadAssets = [this] { AddAssets(); },
             .scenes = {{"Inventory", [](Scene& scene) { scene.Add("Inventory").Add<IdleInventory>(); }}}});
        game.Step();
    }

    static IdleInventory& Inventory() { return IdleInventory::Instance(); }
    // An unknown currency also counts as 0; a test that must tell the two apart looks into
    // currencyTotals itself.
    static float Total(Ref<Currency> currency) {
        return Inventory().state.currencyTotals.Find(currency).value_or(0.0f);
    }

    /// Quits, if still running, and starts again that much later with nothing but the inventory.
    void ComeBackAfter(double seconds) {
        game.Quit();
        // The clock moves between the two runs, so the save of the first keeps the earlier time.
        // Negative seconds set it back.
        game.wallClock +=
            std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
        game.Restart();
        // A frame in which no time passes: the inventory gets to load, but timers that start with
        // it do not advance.
        game.Step(1, 0.0f);
    }

    // The size is part of the name, so asking for another capacity does not change the limit of a
    // storage made before.
    static Storage& Capacity(int units) {
        Storage& storage = Resources::Obtain<Storage>("Holds" + std::to_string(units));
        storage.maxStackAmount = units;
        return storage;
    }

    /// Holds gems, and saves them under "store".
    template <class Kind>
    Ref<Kind> SpawnStorage(int capacity, int gems = 0, Vec3 position = {}) {
        const Ref<Kind> storage = Spawn<Kind>([&](Kind& made) {
            SceneObject& object = made.Owner();
            object.transform.SetLocalPosition(position);
            object.Add<OvridGame::Utilities::UniqueId>().uniqueId = "store";
            object.Add<BoxCollider>().isTrigger = true;
            made.data = {.currency = gem, .storage = Capacity(capacity)};
            made.storageStartPoint = object.transform;
            // Dropped at compile time for other kinds, which need no such member.
            if constexpr (std::same_as<Kind, InputStorage>) made.consumingCurrency = gem;
        });
        // Added after the setup above, when the storage has its capacity and the place where its
        // pile starts.
        storage->AddItems(*gem->resourceItem, static_cast<float>(gems));
        return storage;
    }

    /// It carries what the inventory's totals say.
    void SpawnPlayer(int capacity) {
        player = Spawn<IdlePlayer>([&](IdlePlayer& made) {
            SceneObject& object = made.Owner();
            object.Add<BoxCollider>();
            object.Add<Rigidbody>().isKinematic = true;
            made.character = object.AddChild("Character");
            made.rayCaster = object.Add<OvridGame::Utilities::RayCaster>();
            made.rayCaster->startTransform = object.transform;

            made.storage = stack = object.Add<PlayerStorage>();
            stack->data.storage = Capacity(capacity);
            stack->storageStartPoint = object.transform;
            stack->haptics = object.Add<HapticStep>();
            stack->audioSource = object.Add<SoundStep>();
        });
        Leave();
    }

    // Each takes at least one physics step.
    void Enter() { MovePlayer({}); }
    void Leave() { MovePlayer({50.0f, 0.0f, 0.0f}); }

    static Ref<ResourceItem> Unit(Ref<Currency> currency) {
        return Instantiate(*currency->resourceItem).Get<ResourceItem>();
    }

    Ref<Currency> gem;
    Ref<Currency> log;
    Ref<Producer> mine;  ///< Costs 10 gems, and yields one every 2 s.
    Ref<IdlePlayer> player;
    Ref<PlayerStorage> stack;

private:
    static Currency& AddCurrency(const std::string& name) {
        Currency& currency = Resources::Add<Currency>(name);
        // The lambda refers to the asset, not to a local, so it may run after this function
        // returns, for as long as the asset lives. Asset and template point at each other: a unit
        // knows its currency, and the currency knows what to instantiate.
        currency.resourceItem = AddTemplate(
            name + "Unit", [&currency](SceneObject& root) { root.Add<ResourceItem>().currency = currency; });
        return currency;
    }

    void AddAssets() {
        gem = AddCurrency("Gem");
        log = AddCurrency("Log");
        mine = Resources::Add<Producer>("Mine");
        mine->cost = {gem, 10.0f};
        mine->yield = {gem, 1.0f};
        mine->perTime = 2.0f;
    }

    // Sets the position outright instead of walking there, then runs two frames so that the
    // triggers notice.
    void MovePlayer(Vec3 position) {
        player->GetTransform().SetPosition(position);
        game.Step(2);
    }
};

}  // namespace Testing
