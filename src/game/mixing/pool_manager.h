#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/prelude.h"
#include "game/mixing/object_queue.h"
#include "platform/scene/template.h"

namespace Game::Scripts::Mixora {

struct Pool {
    std::string name;
    Ref<Template> assetReference;
    int size = 0;
};

/// Named pools of objects that are shown many times a second. They fill over the first frames and never
/// grow. An object may be pushed back while still in use: it comes round again after all the others.
class PoolManager : public OvridGame::Utilities::Singleton<PoolManager> {
public:
    std::vector<Pool> pools;  ///< Names are unique.
    std::map<std::string, ObjectQueue, std::less<>> PoolDictionary;

    /// The pool's oldest object, active, at `position` and of unit scale; none if the pool is unknown,
    /// empty or not set up yet.
    Ref<SceneObject> Pull(std::string_view name, Vec3 position);
    /// Queues the object and takes it under the manager, without deactivating it.
    void Push(std::string_view name, SceneObject& object);

    /// Sets the pools up and orders their objects.
    void Initiation();

private:
    void OnStart() override;
};

}  // namespace Game::Scripts::Mixora
