/*
 * Queues requests and serves them in order of arrival, a limited number per frame. Both public
 * calls only append to the queue, and Step does the work.
 */
#include "platform/assets/asset_loader.h"

#include <algorithm>

namespace Platform {

void AssetLoader::Initialize(const Object& requester, std::function<void()> ready) {
    _requests.push_back({requester, std::move(ready)});
}

void AssetLoader::InstantiateAsync(const Object& requester, Ref<Template> source,
                                   std::function<void(SceneObject&)> arrived) {
    _requests.push_back(
        {requester, [source, arrived = std::move(arrived)] { arrived(Instantiate(*source)); }});
}

void AssetLoader::Step() {
    // The count is fixed before the loop, so requests added by a callback wait for a later frame.
    // With 40 queued, 32 are taken now and 8 in the next step; dropped ones count too.
    for (auto left = std::min<std::size_t>(_requests.size(), RequestsPerFrame); left > 0; --left) {
        const Request request = std::move(_requests.front());
        _requests.pop_front();
        if (request.requester) Guarded(*request.requester, request.serve);
    }
}

}  // namespace Platform
