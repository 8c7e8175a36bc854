/*
 * Lends out ready-made objects by pool name. Once the asset loader is initialised, Initiation
 * orders the objects, which arrive switched off through Push. Pull then takes the oldest from its
 * queue and switches it on, and the borrower gives it back with Push.
 */
#include "game/mixing/pool_manager.h"

#include "platform/assets/asset_loader.h"

namespace Game::Scripts::Mixora {

void PoolManager::OnStart() {
    Services::Get<AssetLoader>().Initialize(*this, [this] { Initiation(); });
}

void PoolManager::Initiation() {
    PoolDictionary.clear();
    for (const Pool& pool : pools) {
        PoolDictionary.try_emplace(pool.name);
        // Holds its own copy of the name, since the object may arrive after the loop has gone on.
        const auto arrived = [this, name = pool.name](SceneObject& object) {
            object.SetActive(false);
            Push(name, object);
        };
        for (int i = 0; i < pool.size; ++i)
            Services::Get<AssetLoader>().InstantiateAsync(*this, pool.assetReference, arrived);
    }
}

Ref<SceneObject> PoolManager::Pull(std::string_view name, Vec3 position) {
    const auto pool = PoolDictionary.find(name);
    if (pool == PoolDictionary.end()) return {};
    const Ref<SceneObject> object = pool->second.Dequeue();
    if (!object) return {};
    object->SetActive(true);
    object->transform.SetPosition(position);
    object->transform.SetLocalScale(Vec3(1.0f));
    return object;
}

void PoolManager::Push(std::string_view name, SceneObject& object) {
    const auto pool = PoolDictionary.find(name);
    if (pool == PoolDictionary.end()) return;
    // Undoes a parent that the borrower set, such as the panel that coins fly under.
    object.transform.SetParent(GetTransform());
    pool->second.Enqueue(object);
}

}  // namespace Game::Scripts::Mixora
