#pragma once

#include <deque>
#include <functional>

#include "platform/core/service.h"
#include "platform/scene/template.h"

namespace Platform {

/// Makes objects a few at a time over the coming frames, so that filling a pool causes no hitch.
/// A request is dropped if whoever made it is gone by its turn.
class AssetLoader : public Service {
public:
    static constexpr FramePhase Phase = FramePhase::AssetLoads;
    static constexpr int RequestsPerFrame = 32;

    /// Calls `ready` once the loader can take requests; never inside this call.
    void Initialize(const Object& requester, std::function<void()> ready);

    /// Makes a copy at the root of the scene and hands it to `arrived`; never inside this call.
    void InstantiateAsync(const Object& requester, Ref<Template> source,
                          std::function<void(SceneObject&)> arrived);

    void Step() override;

private:
    struct Request {
        Ref<const Object> requester;
        std::function<void()> serve;
    };

    std::deque<Request> _requests;
};

}  // namespace Platform
